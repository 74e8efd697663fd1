#pragma once

#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

class b2Fixture;

namespace engine {

class Body;
class IContactListener;
class ShapeIndex;

/// A shape on its node's layer, placed and scaled by the node's transform. It belongs to the nearest `Body` on or above
/// the node, and without one stands still unless the game moves it. A solid collider blocks the solid colliders of the
/// layers that its layer meets (content/Physics.json); a trigger only reports overlaps, with solids and other triggers.
class Collider : public Component {
public:
    bool IsTrigger() const { return _isTrigger; }
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    /// Empty when there is none.
    Ref<Body> AttachedBody() const;
    /// The upright box around the shape, at the node's depth. It is right for a disabled collider too.
    Bounds WorldBounds() const;

    /// For animated fields.
    void OnFieldsSet() { MarkStale(); }
    void OnEnabled() final { MarkStale(); }
    void OnDisabled() final;
    void OnTransformChanged(TransformChange change, const SceneObject& source) final;

protected:
    /// The shape around `center` for a node whose axes have these lengths in the world.
    virtual Shape ShapeAt(Pose center, Vector2 scale) const = 0;
    void MarkStale();

private:
    friend class Body;
    friend class Physics;
    friend class PhysicsWorld;
    friend class TouchTable;

    struct Listener {
        Ref<Component> Owner;
        IContactListener* Ears;
    };
    struct TouchLink {
        const Collider* Other;
        std::uint32_t Touch;
    };

    static void MarkBranchStale(const SceneObject& node);
    /// Enters the simulation, or takes over what has changed since.
    void Refresh();
    void Enter(Body* body);
    /// Leaves the simulation. Its touches are ended by the next `EndPendingTouches`.
    void Withdraw();
    void PlaceOn(const Pose& body);
    void BuildFixture();
    void DropFixture();
    Shape ShapeFromTransform() const;

    bool _isTrigger = false;
    Vector2 _offset;

    Shape _shape;  // in the world, as stepped
    Pose _onBody;
    Layer _layer;
    Body* _body = nullptr;
    ShapeIndex* _index = nullptr;  // set while in the simulation
    std::size_t _place = 0;
    b2Fixture* _fixture = nullptr;
    std::vector<TouchLink> _touches;
    std::vector<Listener> _listeners;
    std::size_t _componentsSearched = 0;  // for listeners
    bool _stale = false;
    ENGINE_FIELDS(Collider, Component, _isTrigger, _offset)
};

/// Under an uneven scale it stays a circle, of the larger size.
class CircleCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    Shape ShapeAt(Pose center, Vector2 scale) const override;

    float _radius = 0.5f;
    ENGINE_FIELDS(CircleCollider, Collider, _radius)
};

/// Turns with its node.
class BoxCollider final : public Collider {
public:
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);

private:
    Shape ShapeAt(Pose center, Vector2 scale) const override;

    Vector2 _size{1, 1};
    ENGINE_FIELDS(BoxCollider, Collider, _size)
};

}  // namespace engine
