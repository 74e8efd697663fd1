/*
 * Hands out the points of a line in world space; points local to the object are transformed into a
 * list that the next call fills anew, so the span must be used before then.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/register.h"
#include "engine/scene/scene_object.h"

namespace engine {

ENGINE_REGISTER(LineRenderer)

std::span<const Vector3> LineRenderer::WorldPoints() const {
    if (_worldSpace) return _points;
    _transformed.clear();
    for (const Vector3& point : _points) _transformed.push_back(Node().TransformPoint(point));
    return _transformed;
}

}  // namespace engine
