#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/roster.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// A box in three dimensions for rays to hit, those of the pointer among them. It takes no part in the physics.
class PickBox final : public Component {
public:
    struct Hit {
        Ref<PickBox> Box;
        Vector3 Point;
        /// In lengths of the ray's direction.
        float Distance = 0.f;
    };

    /// The nearest enabled box on one of the layers. A ray does not hit a box that it starts inside.
    static std::optional<Hit> Cast(const Ray& ray, LayerMask layers, float maxDistance = Infinity);

    /// Both are in the object's space.
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { _size = size; }
    Bounds WorldBounds() const;

    void OnEnabled() override { _roster.Join(*this); }
    void OnDisabled() override { _roster.Leave(); }

private:
    std::optional<float> DistanceAlong(const Ray& ray) const;

    Vector3 _center{0, 0, 0};
    Vector3 _size{1, 1, 1};
    Roster<PickBox> _roster;
    ENGINE_FIELDS(PickBox, Component, _center, _size)
};

}  // namespace engine
