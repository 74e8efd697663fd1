#pragma once

#include <cstddef>
#include <vector>

#include "engine/physics/shape.h"

namespace engine {

class Collider;

/// The colliders of one layer and kind, as a packed row of bounding boxes that is scanned from end to end. Nearly all
/// of a crowd moves in every step and is pooled in and out, so keeping a tree in order would cost more than its
/// searches save.
class ShapeIndex final {
public:
    /// Returns the collider's place.
    std::size_t Add(Collider& collider) {
        _colliders.push_back(&collider);
        _boxes.emplace_back();
        return _boxes.size() - 1;
    }
    /// Fills the gap with the last collider and returns that one, whose place has changed.
    Collider& Remove(std::size_t place) {
        Collider& last = *_colliders.back();
        _colliders[place] = &last;
        _boxes[place] = _boxes.back();
        _colliders.pop_back();
        _boxes.pop_back();
        return last;
    }
    void Move(std::size_t place, const Shape& shape) { _boxes[place] = {shape.Center.Position, shape.Extents()}; }

    const std::vector<Collider*>& Colliders() const { return _colliders; }
    std::size_t Size() const { return _colliders.size(); }

    /// Visits the colliders whose bounding box meets that of `area`, for as long as `visit` returns true.
    template <class Visit>
    bool VisitNear(const Shape& area, Visit&& visit) const {
        const Vector2 center = area.Center.Position, extents = area.Extents();
        for (std::size_t place = 0, size = _boxes.size(); place < size; ++place) {
            const Box& box = _boxes[place];
            const float gap = std::max(std::abs(box.Center.x - center.x) - box.Extents.x - extents.x,
                                       std::abs(box.Center.y - center.y) - box.Extents.y - extents.y);
            if (gap <= 0.f && !visit(*_colliders[place])) return false;
        }
        return true;
    }

private:
    struct Box {
        Vector2 Center, Extents;
    };

    std::vector<Box> _boxes;
    std::vector<Collider*> _colliders;
};

}  // namespace engine
