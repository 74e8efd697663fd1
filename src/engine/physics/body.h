#pragma once

#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

class b2Body;

namespace engine {

class Collider;

enum class BodyType {
    Dynamic,    ///< moved by its velocity, by forces and by what it runs into
    Kinematic,  ///< moved by its velocity alone
    Static,
};
ENGINE_ENUM(BodyType, Dynamic, Kinematic, Static)

/// Moves its node, and with it the colliders on and below that node. There is no gravity or friction, a body never
/// sleeps, and only its angular velocity turns it.
///
/// The node holds the stepped pose during fixed steps and contacts, and an interpolated one from update through draw.
/// Writing its position teleports the body. Disabling the component takes the body and its colliders out of the
/// simulation; deactivating the node also brings it to rest.
class Body final : public Component {
public:
    BodyType Type() const { return _type; }
    void SetType(BodyType type);
    float Mass() const { return _mass; }
    void SetMass(float mass) { _mass = std::max(mass, 1e-4f); }
    /// A steady force F gives a top speed of F / (mass * drag).
    float Drag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag; }

    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity);
    /// Degrees a second, counter-clockwise.
    float AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float degreesPerSecond);
    /// Acts during the next step only, whatever velocity is written before then.
    void AddForce(Vector2 force);
    /// Where the latest step or teleport left the body.
    Vector2 SteppedPosition() const;

    void OnFieldsSet() { SetMass(_mass); }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnTransformChanged(TransformChange change, const SceneObject& source) override;

private:
    friend class Collider;
    friend class PhysicsWorld;

    struct Stance {
        Vector2 Position;
        float Angle = 0.f;
        bool operator==(const Stance&) const = default;
    };

    void MarkStale();
    /// Takes over what the game has written to the transform.
    void Refresh();
    void BeginStep(float seconds);
    /// Whether the coming step is long enough to carry one of its solid shapes through a thin wall.
    bool MayPassThrough(float seconds) const;
    void EndStep();
    void ShowBetweenSteps(float fraction);
    void Show(Stance stance);
    void PlaceColliders();
    Pose ShownPose() const;
    /// Made for the first solid collider; a body that has none moves itself, free of the solver's speed limit.
    b2Body& Solid();

    BodyType _type = BodyType::Dynamic;
    float _mass = 1.f;
    float _drag = 0.f;

    Vector2 _velocity, _force;
    float _angularVelocity = 0.f;
    Stance _stepped, _previous, _shown;
    Vector2 _right{1, 0};  // the stepped angle as a direction
    b2Body* _solid = nullptr;
    std::vector<Collider*> _colliders;
    std::size_t _place = 0;
    bool _stale = false, _teleported = false;
    ENGINE_FIELDS(Body, Component, _type, _mass, _drag)
};

}  // namespace engine
