/*
 * Fills a Box2D world with equal circles and pushes them all towards the origin in fixed steps.
 * The constructor lays them out in a spiral, and Advance turns elapsed seconds into whole steps.
 */
#include "bare_crowd.h"

#include <box2d/box2d.h>

#include "engine/core/clock.h"

namespace bench {
namespace {

constexpr float Radius = 0.36f;
constexpr float Mass = 10.f;
constexpr float Drag = 6.f;
constexpr float Force = 78.f;
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
constexpr float GoldenAngle = 2.39996f;

}  // namespace

BareCrowd::BareCrowd(int count) {
    b2CircleShape circle;
    circle.m_radius = Radius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    // Box2D works out mass as density times area, so this gives each circle the wanted Mass.
    fixture.density = Mass / (b2_pi * Radius * Radius);
    fixture.friction = 0.f;

    b2BodyDef body;
    body.type = b2_dynamicBody;
    body.linearDamping = Drag;
    body.fixedRotation = true;
    for (int index = 0; index < count; ++index) {
        // A sunflower's spiral, just too loose to touch.
        const auto turn = static_cast<float>(index);
        body.position = 1.3f * Radius * std::sqrt(turn + 0.5f) * b2Rot(turn * GoldenAngle).GetXAxis();
        _world.CreateBody(&body)->CreateFixture(&fixture);
    }
}

void BareCrowd::Advance(double seconds) {
    const float step = engine::Clock::FixedDelta();
    // Time short of a whole step stays owed until the next call.
    for (_secondsOwed += seconds; _secondsOwed >= step; _secondsOwed -= step) {
        // Box2D clears forces after a step, so they are applied before each one.
        for (b2Body* body = _world.GetBodyList(); body; body = body->GetNext()) {
            b2Vec2 inward = -body->GetPosition();
            inward.Normalize();
            body->ApplyForceToCenter(Force * inward, /*wake=*/true);
        }
        _world.Step(step, VelocityIterations, PositionIterations);
    }
}

}  // namespace bench
