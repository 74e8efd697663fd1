#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

/// The six planes around what a camera sees.
class Frustum final {
public:
    Frustum() = default;
    explicit Frustum(const Matrix4& viewProjection);

    /// True for a box inside or across the planes.
    bool Intersects(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> _planes{};  // normals point inward
};

/// The upright box around a transformed one.
Bounds Transformed(const Bounds& bounds, const Matrix4& matrix);

}  // namespace engine
