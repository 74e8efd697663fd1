/*
 * Takes the planes of a view from its matrix and tests boxes against them.
 */
#include "engine/render/frustum.h"

namespace engine {

Frustum::Frustum(const Matrix4& viewProjection) {
    // The matrix is stored by columns, so it is transposed to get at its rows. A point is inside
    // when -w <= x <= w, and likewise for y and z, which gives the sums and differences with the
    // last row.
    const Matrix4 rows = glm::transpose(viewProjection);
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Intersects(const Bounds& bounds) const {
    // Tests the corner farthest along each normal. Only the sign counts, so the planes need no
    // unit length.
    return std::ranges::all_of(_planes, [&](const Vector4& plane) {
        const Vector3 normal = plane;
        return glm::dot(normal, bounds.Center) + glm::dot(glm::abs(normal), bounds.Extents) + plane.w >= 0.f;
    });
}

Bounds Transformed(const Bounds& bounds, const Matrix4& matrix) {
    // Adding up absolute values keeps the box upright: a square of extents 1 and 1 turned by 45
    // degrees gets about 1.41 each way.
    return {matrix * Vector4(bounds.Center, 1.f), glm::abs(Vector3(matrix[0]) * bounds.Extents.x) +
                                                      glm::abs(Vector3(matrix[1]) * bounds.Extents.y) +
                                                      glm::abs(Vector3(matrix[2]) * bounds.Extents.z)};
}

}  // namespace engine
