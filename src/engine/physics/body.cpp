/*
 * Moves a scene node by physics while still obeying changes made to its transform from elsewhere.
 * BeginStep saves the last stance and applies forces, and EndStep, after the solver has run, takes
 * the result and shows it; ShowBetweenSteps blends the two stances for display. A transform change
 * from outside marks the body stale, and Refresh later carries the node's pose into the stances
 * and the solver. The solver body is optional: without one, the body advances by its own velocity.
 */
#include "engine/physics/body.h"

#include <box2d/box2d.h>

#include "engine/core/register.h"
#include "engine/core/services.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/known_move.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Smaller differences between a transform and what was written to it are rounding.
constexpr float PositionNoise = 1e-3f;
constexpr float AngleNoise = 1e-2f;

b2BodyType SolverType(BodyType type) {
    return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

/// One such number would spread through every body that this one touches.
void RequireFinite(float sum) {
    // One test covers a whole vector, because an infinite or NaN component leaves the sum infinite
    // or NaN, even when opposite infinities meet.
    if (!std::isfinite(sum)) [[unlikely]]
        throw std::invalid_argument("A body's velocity and forces must be finite");
}

}  // namespace

ENGINE_REGISTER(Body)

void Body::SetType(BodyType type) {
    _type = type;
    if (_solid) _solid->SetType(SolverType(type));
    // A static body keeps zero velocity; the setters below ignore new values for the same reason.
    if (type != BodyType::Static) return;
    _velocity = {};
    _angularVelocity = 0.f;
}

void Body::SetVelocity(Vector2 velocity) {
    RequireFinite(velocity.x + velocity.y);
    if (_type != BodyType::Static) _velocity = velocity;
}

void Body::SetAngularVelocity(float degreesPerSecond) {
    RequireFinite(degreesPerSecond);
    if (_type != BodyType::Static) _angularVelocity = degreesPerSecond;
}

// Forces add up until the next BeginStep, which uses them for a dynamic body and clears them for
// every type.
void Body::AddForce(Vector2 force) {
    RequireFinite(force.x + force.y);
    if (IsActiveAndEnabled()) _force += force;
}

Vector2 Body::SteppedPosition() const {
    Service<PhysicsWorld>().CatchUp();
    // Refresh skips a disabled body, so its stepped stance may be out of date and the node is
    // asked instead.
    return IsActiveAndEnabled() ? _stepped.Position : Node().Position2D();
}

void Body::OnEnabled() {
    Service<PhysicsWorld>().Add(*this);
    // Makes Refresh accept the node's pose even where it differs from the old stance by less than
    // the noise limits.
    _teleported = true;
    MarkStale();
    Collider::MarkBranchStale(Node());
}

void Body::OnDisabled() {
    PhysicsWorld& world = Service<PhysicsWorld>();
    world.Remove(*this);
    _force = {};
    // Velocity survives when only the body is switched off, but not when its node becomes
    // inactive.
    if (!Node().IsActiveInHierarchy()) {
        _velocity = {};
        _angularVelocity = 0.f;
    }
    while (!_colliders.empty()) _colliders.back()->Withdraw();
    // Box2D destroys a body's fixtures along with it, so the colliders have withdrawn before this.
    if (_solid) world.Solver().DestroyBody(std::exchange(_solid, nullptr));
    // The listeners come last, as they may enable the body again.
    world.EndPendingTouches();
}

void Body::OnDestroyed() {
    Collider::MarkBranchStale(Node());
}

void Body::OnTransformChanged(TransformChange change, const SceneObject& source) {
    if (!IsActiveAndEnabled()) return;
    const PhysicsWorld::Writing writing = Service<PhysicsWorld>().NowWriting();
    if (writing != PhysicsWorld::Writing::Nothing) {
        // This is the echo of the body's own write in Show. Taking it for an outside change would
        // make the body stale after each move.
        if (&source == &Node()) return;
        // A body further up has moved. This one rides along unless it is on its own way.
        if (_stepped != _previous) return Node().SetPosition2D(_shown.Position);
        if (writing == PhysicsWorld::Writing::InterpolatedPoses) return;
    }
    // A set position or a new parent counts as a teleport however small the move. The flag is only
    // added to here, and Refresh clears it.
    _teleported |= change == TransformChange::Position || change == TransformChange::Parent;
    MarkStale();
}

void Body::MarkStale() {
    // The flag keeps the body from being noted twice before Refresh.
    if (!std::exchange(_stale, true)) Service<PhysicsWorld>().NoteStale(*this);
}

void Body::Refresh() {
    _stale = false;
    if (!IsActiveAndEnabled()) return;
    const Pose pose = ShownPose();
    const float angle = AngleOf(pose.Right);
    const bool teleported = std::exchange(_teleported, false);
    // A difference of 0.0004 is below the limit and taken for rounding, so the stepped position is
    // kept.
    const bool moved = teleported || Length(pose.Position - _shown.Position) > PositionNoise;
    const bool turned = teleported || std::abs(DeltaAngle(angle, _shown.Angle)) > AngleNoise;
    if ((!moved && !turned) || !std::isfinite(pose.Position.x + pose.Position.y + angle)) return;

    // All three stances jump together. If the previous one stayed behind, a move from 0 to 100
    // would be shown at 50 halfway between steps.
    if (moved) _stepped.Position = _previous.Position = _shown.Position = pose.Position;
    if (turned) {
        _stepped.Angle = _previous.Angle = _shown.Angle = angle;
        _right = pose.Right;
    }
    if (_solid) _solid->SetTransform({_stepped.Position.x, _stepped.Position.y}, _stepped.Angle * DegreesToRadians);
    PlaceColliders();
}

void Body::BeginStep(float seconds) {
    _previous = _stepped;
    // Dividing by the drag term slows the body without ever turning it back. With velocity 10,
    // force 8, mass 2, drag 2 and half a second, it is (10 + 2) / 2 = 6.
    if (_type == BodyType::Dynamic) _velocity = (_velocity + _force * (seconds / _mass)) / (1.f + seconds * _drag);
    _force = {};
    // The angle is advanced here and not read back from the solver, so collisions do not turn the
    // body.
    _stepped.Angle += _angularVelocity * seconds;
    if (!_solid) {
        _stepped.Position += _velocity * seconds;
        return;
    }
    _solid->SetLinearVelocity({_velocity.x, _velocity.y});
    _solid->SetAngularVelocity(_angularVelocity * DegreesToRadians);
    // Box2D works out the mass again when the type or the fixtures change, so it is compared at
    // each step. Zero inertia keeps contacts from spinning the body.
    if (_type == BodyType::Dynamic && _solid->GetMass() != _mass) {
        const b2MassData mass{_mass, {0, 0}, 0};
        _solid->SetMassData(&mass);
    }
}

bool Body::MayPassThrough(float seconds) const {
    if (!_solid || _type == BodyType::Static) return false;
    // At speed 20 and a step of 0.02 seconds the travel is 0.4, which may skip past something for
    // an inner radius of 0.3 but not for 0.5.
    const float travel = Length(_velocity) * seconds;
    return std::ranges::any_of(_colliders, [travel](const Collider* collider) {
        return collider->_fixture && travel >= collider->_shape.InnerRadius();
    });
}

void Body::EndStep() {
    if (_solid) {
        _stepped.Position = {_solid->GetPosition().x, _solid->GetPosition().y};
        // Collisions change the velocity, so the solver's result replaces the body's own.
        _velocity = {_solid->GetLinearVelocity().x, _solid->GetLinearVelocity().y};
    }
    if (_stepped == _previous) return;
    if (_stepped.Angle != _previous.Angle) _right = Rotated({1, 0}, _stepped.Angle);
    Show(_stepped);
    PlaceColliders();
}

void Body::ShowBetweenSteps(float fraction) {
    // Angles are not wrapped, so a turn from 350 to 370 passes through 360. Only the node moves
    // here; the colliders stay at the stepped pose.
    Show({LerpUnclamped(_previous.Position, _stepped.Position, fraction),
          LerpUnclamped(_previous.Angle, _stepped.Angle, fraction)});
}

void Body::Show(Stance stance) {
    // The new stance is stored before the node is written, as the transform callbacks compare with
    // it or restore it.
    const Stance before = std::exchange(_shown, stance);
    const KnownMove byItselfAndItsColliders(1 + static_cast<int>(_colliders.size()));
    if (stance.Position != before.Position) Node().SetPosition2D(stance.Position);
    if (stance.Angle != before.Angle) Node().SetAngle(stance.Angle);
}

void Body::PlaceColliders() {
    for (Collider* collider : _colliders) collider->PlaceOn({_stepped.Position, _right});
}

Pose Body::ShownPose() const {
    const Vector2 right = Normalized(ToVector2(Node().Right()));
    // A node turned so that its right axis has no part in the plane falls back to the x axis.
    return {Node().Position2D(), right == Vector2(0) ? Vector2(1, 0) : right};
}

b2Body& Body::Solid() {
    // Made on first demand, at the stepped pose, which may differ from the one shown.
    if (!_solid) _solid = Service<PhysicsWorld>().CreateSolid({_stepped.Position, _right});
    _solid->SetType(SolverType(_type));
    return *_solid;
}

}  // namespace engine
