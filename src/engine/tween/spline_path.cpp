/*
 * Evaluates a curve by segment and samples its length once, at construction. `PointAt` then
 * searches those lengths to turn a fraction of the distance into a place on the curve.
 */
#include "engine/tween/spline_path.h"

namespace engine {
namespace {

constexpr std::size_t SamplesPerSegment = 10;

}  // namespace

SplinePath::SplinePath(std::vector<Vector3> points) : _points(std::move(points)), _distances{0.f} {
    Vector3 previous = _points.at(0);
    for (std::size_t sample = 1; sample <= (_points.size() - 1) * SamplesPerSegment; ++sample) {
        const Vector3 point = Evaluate(static_cast<float>(sample) / SamplesPerSegment);
        _distances.push_back(_distances.back() + Length(point - previous));
        previous = point;
    }
}

Vector3 SplinePath::PointAt(float fraction) const {
    const float distance = std::max(fraction, 0.f) * _distances.back();
    // The first length strictly beyond, so repeated points, which add no length, are skipped and
    // the two lengths differ. The row starts with 0, so there is always one before it.
    const auto after = std::ranges::upper_bound(_distances, distance);
    if (after == _distances.end()) return _points.back();
    const auto before = after - 1;
    // Halfway between samples 12 and 13 gives 12.5, and so place 1.25.
    const float sample = static_cast<float>(before - _distances.begin()) + InverseLerp(*before, *after, distance);
    return Evaluate(sample / SamplesPerSegment);
}

Vector3 SplinePath::Evaluate(float place) const {
    // The end of the curve belongs to the last segment, with `t` = 1. This needs two points; a row
    // of one does not get here.
    const std::size_t segment = std::min(static_cast<std::size_t>(place), _points.size() - 2);
    const float t = place - static_cast<float>(segment);
    const Vector3 b = _points[segment], c = _points[segment + 1];
    // Beyond its ends the row is continued in a straight line.
    const Vector3 a = segment > 0 ? _points[segment - 1] : 2.f * b - c;
    const Vector3 d = segment + 2 < _points.size() ? _points[segment + 2] : 2.f * c - b;
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace engine
