#pragma once

#include <vector>

#include "engine/render/ribbon_renderer.h"

namespace engine {

/// A line through given points, which lie in the world unless `_worldSpace` is off.
class LineRenderer final : public RibbonRenderer {
public:
    const std::vector<Vector3>& Points() const { return _points; }
    void SetPoints(std::vector<Vector3> points) { _points = std::move(points); }
    void SetPoint(std::size_t index, Vector3 point) { _points.at(index) = point; }

private:
    std::span<const Vector3> WorldPoints() const override;

    std::vector<Vector3> _points{Vector3(), Vector3()};
    bool _worldSpace = true;
    mutable std::vector<Vector3> _transformed;
    ENGINE_FIELDS(LineRenderer, RibbonRenderer, _points, _worldSpace)
};

}  // namespace engine
