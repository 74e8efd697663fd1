#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A Catmull-Rom curve through a row of points, measured so that it can be travelled at an even speed.
class SplinePath final {
public:
    /// Needs at least one point.
    explicit SplinePath(std::vector<Vector3> points);

    /// The point at a fraction of the curve's length. Fractions outside [0, 1] give its ends.
    Vector3 PointAt(float fraction) const;

private:
    /// `place` counts segments: 1.5 is the middle of the second.
    Vector3 Evaluate(float place) const;

    std::vector<Vector3> _points;
    std::vector<float> _distances;  // from the start to each sample
};

}  // namespace engine
