#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include "engine/assets/load_asset.h"
#include "engine/core/clock.h"
#include "engine/core/register.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Half of what stacks of boxes would need. A crowd of circles may give a little, and these rounds are most of its cost.
constexpr int VelocityIterations = 4;
constexpr int PositionIterations = 2;
/// How deep a body may sink into one that does not give way, as with Box2D's own search for impacts.
constexpr float MostSinking = 3 * b2_linearSlop;

/// Which layers' colliders meet. A pair needs naming from one side only.
struct LayerMatrix {
    OrderedMap<std::string, LayerMask> Meets;

    void OnFieldsSet() const {
        for (const auto& entry : Meets) Layer::Named(entry.first);
    }
    ENGINE_RECORD(LayerMatrix, Meets)
};
ENGINE_REGISTER(LayerMatrix)

Collider& ColliderOf(b2Fixture* fixture) {
    return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

Vector2 NormalOf(const b2Contact& contact) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    return {manifold.normal.x, manifold.normal.y};
}

}  // namespace

/// Box2D's own filter knows only 16 layers.
class PhysicsWorld::FilteredSolver final : public b2ContactFilter {
public:
    explicit FilteredSolver(const PhysicsWorld& owner) : _owner(owner) {
        World.SetContactFilter(this);
        World.SetAllowSleeping(false);
        World.SetAutoClearForces(false);  // the bodies apply their forces themselves
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return _owner.LayersMetBy(ColliderOf(a)._layer).Contains(ColliderOf(b)._layer);
    }

    b2World World{{0, 0}};

private:
    const PhysicsWorld& _owner;
};

PhysicsWorld::PhysicsWorld() : _solver(std::make_unique<FilteredSolver>(*this)) {
    const auto matrix = LoadAsset<LayerMatrix>("Physics");
    for (const auto& [name, others] : matrix->Meets) {
        const Layer layer = Layer::Named(name);
        LayerAt(layer).Meets = LayerAt(layer).Meets | others;
        for (Layer other; other.Index < std::ssize(_layers); ++other.Index) {
            if (others.Contains(other)) LayerAt(other).Meets = LayerAt(other).Meets | LayerMask::Of(layer);
        }
    }

    World::AddSystem(Phase::BeforeFixedStep,
                     [this] { WritePoses(Writing::SteppedPoses, [](Body& body) { body.Show(body._stepped); }); });
    World::AddSystem(Phase::Simulation, [this] { Step(); });
    World::AddSystem(Phase::BeforeUpdate, [this] {
        const float fraction = Clock::StepFraction();
        WritePoses(Writing::InterpolatedPoses, [fraction](Body& body) { body.ShowBetweenSteps(fraction); });
    });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Body& body) {
    body._place = _bodies.size();
    _bodies.push_back(&body);
}

void PhysicsWorld::Remove(Body& body) {
    _bodies[body._place] = _bodies.back();
    _bodies[body._place]->_place = body._place;
    _bodies.pop_back();
}

void PhysicsWorld::NoteStale(Body& body) {
    _staleBodies.emplace_back(body);
}

void PhysicsWorld::NoteStale(Collider& collider) {
    _staleColliders.emplace_back(collider);
}

void PhysicsWorld::CatchUp() {
    for (const Ref<Body>& body : _staleBodies) {
        if (body) body->Refresh();
    }
    _staleBodies.clear();
    for (const Ref<Collider>& collider : _staleColliders) {
        if (collider) collider->Refresh();
    }
    _staleColliders.clear();
}

b2World& PhysicsWorld::Solver() const {
    return _solver->World;
}

b2Body* PhysicsWorld::CreateSolid(const Pose& pose) const {
    b2BodyDef body;
    body.position = {pose.Position.x, pose.Position.y};
    body.angle = AngleOf(pose.Right) * DegreesToRadians;
    body.fixedRotation = true;
    return Solver().CreateBody(&body);
}

template <class Write>
void PhysicsWorld::WritePoses(Writing writing, Write write) {
    CatchUp();
    _writing = writing;
    for (Body* body : _bodies) write(*body);
    _writing = Writing::Nothing;
}

void PhysicsWorld::Step() {
    CatchUp();
    const float seconds = Clock::FixedDelta();
    for (Body* body : _bodies) body->BeginStep(seconds);
    // Box2D's search for the moment of each impact walks all contacts again for every impact, which grows with the
    // square of a crowd. It is needed only where a body could pass through a wall; elsewhere one pass does its work.
    const bool mayPassThrough =
        std::ranges::any_of(_bodies, [seconds](const Body* body) { return body->MayPassThrough(seconds); });
    Solver().SetContinuousPhysics(mayPassThrough);
    Solver().Step(seconds, VelocityIterations, PositionIterations);
    if (!mayPassThrough) KeepOutOfSolids();
    WritePoses(Writing::SteppedPoses, [](Body& body) { body.EndStep(); });
    CatchUp();

    FindContacts();
    FindOverlaps();
    _touches.Deliver();
}

// A crowd pushing a body into a wall or a kinematic body must not press it in deeper than Box2D's search would.
void PhysicsWorld::KeepOutOfSolids() const {
    for (b2Contact* contact = Solver().GetContactList(); contact; contact = contact->GetNext()) {
        b2Fixture &a = *contact->GetFixtureA(), &b = *contact->GetFixtureB();
        const bool aGives = a.GetBody()->GetType() == b2_dynamicBody, bGives = b.GetBody()->GetType() == b2_dynamicBody;
        if (aGives == bGives || !contact->IsTouching() || !contact->IsEnabled()) continue;

        const b2Transform &poseA = a.GetBody()->GetTransform(), &poseB = b.GetBody()->GetTransform();
        b2Manifold manifold;
        contact->Evaluate(&manifold, poseA, poseB);
        b2WorldManifold world;
        world.Initialize(&manifold, poseA, a.GetShape()->m_radius, poseB, b.GetShape()->m_radius);
        float deepest = 0.f;
        for (int point = 0; point < manifold.pointCount; ++point) deepest = std::min(deepest, world.separations[point]);
        const float excess = -deepest - MostSinking;
        if (excess <= 0.f) continue;

        // The normal points from A to B.
        b2Body& sinking = *(aGives ? a : b).GetBody();
        sinking.SetTransform(sinking.GetPosition() + (aGives ? -excess : excess) * world.normal, sinking.GetAngle());
    }
}

void PhysicsWorld::FindContacts() {
    for (b2Contact* contact = Solver().GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        Collider &a = ColliderOf(contact->GetFixtureA()), &b = ColliderOf(contact->GetFixtureB());
        const b2Manifold& manifold = *contact->GetManifold();
        const bool isRound = manifold.type == b2Manifold::e_circles;
        const Vector2 normal =
            isRound ? Normalized(b._shape.Center.Position - a._shape.Center.Position) : NormalOf(*contact);
        _touches.Report(a, b, normal, manifold.pointCount);
    }
}

void PhysicsWorld::FindOverlaps() {
    for (const LayerShapes& layer : _layers) {
        if (layer.Triggers.Size() == 0) continue;
        for (std::uint32_t bits = layer.Meets.Bits; bits != 0; bits &= bits - 1) {
            const LayerShapes& other = LayerAt({std::countr_zero(bits)});
            FindOverlaps(layer.Triggers, other.Solids);
            if (&layer <= &other) FindOverlaps(layer.Triggers, other.Triggers);
        }
    }
}

void PhysicsWorld::FindOverlaps(const ShapeIndex& some, const ShapeIndex& others) {
    if (some.Size() > others.Size()) return FindOverlaps(others, some);
    for (Collider* one : some.Colliders()) {
        others.VisitNear(one->_shape, [&](Collider& other) {
            const bool together = one == &other || (one->_body && one->_body == other._body);
            if (!together && one->_shape.Overlaps(other._shape)) _touches.Report(*one, other);
            return true;
        });
    }
}

}  // namespace engine
