/*
 * Turns control points into a polyline and tells a follower which point on it to head for next.
 * The curve is sampled, cleared of nearly straight samples and thinned, and its segments go into a
 * tree that finds the one nearest to a position. One such result is cached for each whole-number
 * speed, as faster followers get longer segments. It is built on a worker, and until it is ready
 * the follower is given its own position. Points and tree are in the node's local space, so
 * positions are converted on the way in and out.
 */
#include "characters/allies/path_spline.h"

#include "engine/core/register.h"
#include "frame/utils/math_utils.h"

namespace core {

ENGINE_REGISTER(PathSpline)

namespace {

using engine::SquaredLength;
using utils::MathUtils;

constexpr float SamePointSquared = 1e-10f;
constexpr float StraightDegrees = 3.f;
constexpr float MinSpacing = 0.9f;  // of the segment size
constexpr std::size_t MinSegmentsToSplit = 3;

struct Sample {
    Vector2 Point;
    bool IsPivot = false;  // a control point, which is never dropped
};

std::vector<float> KnotsOf(std::span<const Vector2> points, float flat) {
    std::vector<float> knots{0.f};
    for (std::size_t i = 1; i < points.size(); ++i) {
        // At a `flat` of 0 knots are spaced by distance, at 1 evenly. Points (0, 0), (3, 0) and
        // (3, 1) give 0, 3, 4 at 0, then 0, 2, 3 at 0.5, and 0, 1, 2 at 1.
        knots.push_back(knots.back() + engine::Lerp(engine::Length(points[i] - points[i - 1]), 1.f, flat));
    }
    return knots;
}

Vector2 Interpolate(Vector2 a, Vector2 b, float time, float from, float to) {
    // Equal knots occur at the open ends, where a point is its own neighbour, and would divide by
    // 0.
    return from == to ? b : engine::LerpUnclamped(a, b, (time - from) / (to - from));
}

/// The Catmull-Rom curve at knot value `t`, which lies in the piece that starts at point `index`.
Vector2 CurveAt(std::span<const Vector2> points, std::span<const float> knots, std::size_t index, bool loop, float t) {
    // On a closed path the last point repeats the first, so the neighbour across the seam is one
    // further in: last - 1 going back and 1 going on. At an open end the end point stands in for
    // the missing neighbour.
    const std::size_t last = points.size() - 1;
    const bool wrapsBack = loop && index == 0, wrapsOn = loop && index + 1 == last;
    const std::size_t before = wrapsBack ? last - 1 : std::max<std::size_t>(index, 1) - 1;
    const std::size_t after = wrapsOn ? 1 : std::min(index + 2, last);

    // Across the seam the knots are shifted by a whole round to keep them rising. With knots 0, 3,
    // 7, 10 the first piece has t0 = 7 - 10 = -3, and the last has t3 = 3 + 10 = 13.
    const float t0 = knots[before] - (wrapsBack ? knots[last] : 0.f), t1 = knots[index];
    const float t2 = knots[index + 1], t3 = knots[after] + (wrapsOn ? knots[last] : 0.f);
    // Three rounds of interpolation narrow four points down to one; at t1 the result is the point
    // at `index`, at t2 the one after it.
    const Vector2 a1 = Interpolate(points[before], points[index], t, t0, t1);
    const Vector2 a2 = Interpolate(points[index], points[index + 1], t, t1, t2);
    const Vector2 a3 = Interpolate(points[index + 1], points[after], t, t2, t3);
    return Interpolate(Interpolate(a1, a2, t, t0, t2), Interpolate(a2, a3, t, t1, t3), t, t1, t2);
}

std::vector<Sample> SampleCurve(std::span<const Vector2> points, float flat, bool loop, float segmentSize) {
    std::vector<Sample> samples;
    const auto add = [&](Vector2 point, bool isPivot) {
        // A sample on top of the previous one is not added, but its pivot mark still passes to
        // that one.
        if (samples.empty() || SquaredLength(point - samples.back().Point) >= SamePointSquared) {
            samples.push_back({point});
        }
        samples.back().IsPivot |= isPivot;
    };
    const std::vector<float> knots = KnotsOf(points, flat);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const float length = knots[i + 1] - knots[i];
        // A piece of length 2.5 with a segment size of 1 gets 3 samples, at shares 0, 1/3 and 2/3.
        // Its end is the start of the next piece, and a piece of length 0 gets none.
        const int count = engine::CeilToInt(length / segmentSize);
        for (int j = 0; j < count; ++j) {
            const float share = static_cast<float>(j) / static_cast<float>(count);
            add(CurveAt(points, knots, i, loop, knots[i] + length * share), j == 0);
        }
    }
    // No piece samples its own end, so the last point has to be added here.
    if (!points.empty()) add(points.back(), true);
    return samples;
}

void Straighten(std::vector<Sample>& samples) {
    // The loop needs a sample on either side of the one it looks at.
    if (samples.size() < 3) return;
    for (auto it = samples.begin() + 1; it + 1 != samples.end();) {
        const float bend = engine::AngleBetween(it->Point - it[-1].Point, it[1].Point - it->Point);
        // After a removal the next sample is measured from the same earlier neighbour, so many
        // small bends add up and a slow curve is not flattened entirely.
        it = !it->IsPivot && bend < StraightDegrees ? samples.erase(it) : it + 1;
    }
}

/// Of two samples that lie too close the earlier goes, unless it is a control point.
std::vector<Vector2> Thin(std::span<const Sample> samples, float minDistance) {
    std::vector<Vector2> kept;
    bool lastIsPivot = false;
    for (const Sample& sample : samples) {
        if (!kept.empty() && SquaredLength(sample.Point - kept.back()) < minDistance * minDistance) {
            // Two control points that are too close fall through both tests, and both are kept.
            if (lastIsPivot && !sample.IsPivot) continue;
            if (!lastIsPivot) kept.pop_back();
        }
        kept.push_back(sample.Point);
        lastIsPivot = sample.IsPivot;
    }
    return kept;
}

}  // namespace

PathSpline::BoundingTree::BoundingTree(std::span<const Vector2> points) {
    if (points.size() < 2) return;
    // IndexB ties a segment to its place on the path, which its place in _segments no longer tells
    // once Partition has reordered them.
    for (std::size_t i = 1; i < points.size(); ++i) _segments.push_back({points[i - 1], points[i], i});
    // Enough for a binary tree with a leaf for each segment. The children of node i are at 2i + 1
    // and 2i + 2.
    _nodes.resize(2 * _segments.size() - 1);
    Build(0, _segments.size(), 0);
}

void PathSpline::BoundingTree::Build(std::size_t first, std::size_t end, std::size_t nodeIndex) {
    Node& node = _nodes[nodeIndex];
    // Starts as a leaf and stays one unless both children get built.
    node = {_segments[first].A, _segments[first].A, first, end, true};
    for (const Segment& segment : std::span(_segments).subspan(first, end - first)) {
        node.BoundsMin = glm::min(node.BoundsMin, glm::min(segment.A, segment.B));
        node.BoundsMax = glm::max(node.BoundsMax, glm::max(segment.A, segment.B));
    }
    if (end - first < MinSegmentsToSplit) return;

    const Vector2 boundsMin = node.BoundsMin, boundsMax = node.BoundsMax, size = boundsMax - boundsMin;
    const int alongX = Imbalance(first, end, 0, boundsMin, boundsMax);
    const int alongY = Imbalance(first, end, 1, boundsMin, boundsMax);
    // The axis with the lower Imbalance wins; on a tie it is the longer side of the box, and y if
    // the sides are equal too.
    const int axis = alongX < alongY || (alongX == alongY && size.x > size.y) ? 0 : 1;
    const std::size_t middle = Partition(first, end, axis);

    const std::size_t left = 2 * nodeIndex + 1, right = left + 1;
    // Each side needs two segments, so three always stay in one leaf. The size of _nodes is odd
    // and so is `left`, so if `left` fits then `right` does too.
    if (middle - first < 2 || end - middle < 2 || left >= _nodes.size()) return;
    Build(first, middle, left);
    Build(middle, end, right);
    _nodes[nodeIndex].IsLeaf = false;
}

int PathSpline::BoundingTree::Imbalance(std::size_t first, std::size_t end, int axis, Vector2 boundsMin,
                                        Vector2 boundsMax) const {
    const float middle = (boundsMin[axis] + boundsMax[axis]) / 2;
    int below = 0, notBelow = 0;
    for (std::size_t i = first + 1; i < end; ++i) ++(_segments[i].Center()[axis] < middle ? below : notBelow);
    return std::abs(below - notBelow);
}

std::size_t PathSpline::BoundingTree::Partition(std::size_t first, std::size_t end, int axis) {
    const auto centre = [&](std::size_t i) { return _segments[i].Center()[axis]; };
    // Puts centres below the pivot's on its left and the others on its right, and returns where
    // the pivot ends up. Centres 5, 1, 3, 2 have pivot 3; swapping 5 and 2 gives 2, 1, 3, 5 and
    // the result 2. The pivot is no median, so the sides can be uneven.
    std::size_t pivot = first + (end - first) / 2, low = first, high = end - 1;
    while (true) {
        while (low < pivot && centre(low) < centre(pivot)) ++low;
        while (high > pivot && centre(high) >= centre(pivot)) --high;
        if (low >= high) return pivot;
        std::swap(_segments[low], _segments[high]);
        // The pivot segment itself was moved, so its index has to follow it.
        if (low == pivot) {
            pivot = high;
        } else if (high == pivot) {
            pivot = low;
        }
    }
}

PathSpline::BoundingTree::Nearest PathSpline::BoundingTree::GetNearestSegment(Vector2 origin) const {
    Nearest best;
    if (IsValid()) Search(origin, 0, best);
    return best;
}

void PathSpline::BoundingTree::Search(Vector2 origin, std::size_t nodeIndex, Nearest& best) const {
    if (const Node& node = _nodes[nodeIndex]; node.IsLeaf) {
        Nearest inLeaf;
        for (const Segment& segment : std::span(_segments).subspan(node.First, node.End - node.First)) {
            const float distance = MathUtils::DistanceToSegment(origin, segment.A, segment.B);
            if (!inLeaf.Found || distance < inLeaf.SquaredDistance) inLeaf = {&segment, distance};
        }
        if (inLeaf.SquaredDistance <= best.SquaredDistance) best = inLeaf;
        return;
    }
    const auto boxDistance = [&](std::size_t child) {
        return MathUtils::DistanceToBounds(origin, _nodes[child].BoundsMin, _nodes[child].BoundsMax);
    };
    const std::size_t left = 2 * nodeIndex + 1, right = left + 1;
    // With the nearer box searched first, `best` shrinks early and the other box can often be
    // skipped.
    const bool leftFirst = boxDistance(left) < boxDistance(right);
    for (const std::size_t child : {leftFirst ? left : right, leftFirst ? right : left}) {
        // No segment is nearer than the box around it, so a box that is no closer than `best`
        // cannot improve it. Both distance helpers must therefore measure on the same scale.
        if (boxDistance(child) < best.SquaredDistance) Search(origin, child, best);
    }
}

Vector2 PathSpline::Cache::GetTargetPosition(Vector2 currentPosition, float arrivingRadius, float segmentSize) const {
    const BoundingTree::Segment* segment = _boundingTree.GetNearestSegment(currentPosition).Found;
    // Fewer than two points make no segment, and the follower stays where it is.
    if (!segment) return currentPosition;
    if (SquaredLength(segment->B - currentPosition) > arrivingRadius * arrivingRadius) {
        return GetTargetPositionOnSegment(currentPosition, *segment, segmentSize);
    }
    // Close enough to the end of this segment, the follower is led along the next one, or to the
    // last point if there is none.
    const std::size_t next = segment->IndexB + 1;
    if (next == Points.size()) return Points.back();
    return GetTargetPositionOnSegment(currentPosition, {segment->B, Points[next], next}, segmentSize);
}

Vector2 PathSpline::Cache::GetTargetPositionOnSegment(Vector2 currentPosition,
                                                      const BoundingTree::Segment& nearestSegment, float segmentSize) {
    const Vector2 nearest = MathUtils::GetNearestPointOnSegment(currentPosition, nearestSegment.A, nearestSegment.B);
    // On a segment from (0, 0) to (10, 0), a follower at (3, 1) with a segment size of 2 is
    // nearest to (3, 0) and gets (5, 0). The target never passes the end of the segment.
    return engine::MoveTowards(nearest, nearestSegment.B, segmentSize);
}

PathSpline::Cache PathSpline::BuildPoints(std::span<const Vector2> points, float flat, bool loop, float segmentSize) {
    std::vector<Sample> samples = SampleCurve(points, flat, loop, segmentSize);
    // Has to come before Thin, which returns bare points without the pivot marks.
    Straighten(samples);
    return Cache(Thin(samples, MinSpacing * segmentSize));
}

Vector2 PathSpline::GetTargetPosition(Vector2 currentPosition, float arrivingRadius, float maxSpeed) {
    // A speed of 3.4 shares the cache of 3; with a _segmentTime of 0.5 its segments are 1.5 long.
    // The floor of 1 keeps the segment size above 0.
    const int speed = std::max(engine::RoundToInt(maxSpeed), 1);
    const float segmentSize = _segmentTime * static_cast<float>(speed);
    if (!_cache.contains(speed)) BuildCache(speed, segmentSize).Forget();
    const std::optional<Cache>& cache = _cache.at(speed);
    if (!cache) return currentPosition;

    const Vector2 local = engine::ToVector2(Node().InverseTransformPoint(engine::ToVector3(currentPosition)));
    const Vector2 target = cache->GetTargetPosition(local, arrivingRadius, segmentSize);
    return engine::ToVector2(Node().TransformPoint(engine::ToVector3(target)));
}

Task<> PathSpline::BuildCache(int speed, float segmentSize) {
    // The empty entry must be there before the first co_await: the caller reads it with at()
    // straight away, and later steps see it and do not start a second build.
    _cache[speed] = std::nullopt;
    const auto result = std::make_shared<std::optional<Cache>>();
    // The worker gets copies of the fields and shares ownership of the result, so it does not
    // touch the component.
    co_await engine::RunOnWorker([result, points = _points, flat = _flat, loop = _loop, segmentSize] {
        *result = BuildPoints(points, flat, loop, segmentSize);
    });
    _cache[speed] = std::move(*result);
}

void PathSpline::OnFieldsSet() const {
    if (_points.empty()) throw engine::DataError("a path needs a point");
    // The segment size is a divisor in SampleCurve.
    if (_segmentTime <= 0.f) throw engine::DataError("a path needs a _segmentTime above 0");
    // CurveAt relies on the repeated point when it wraps around the seam.
    if (_loop && _points.front() != _points.back()) throw engine::DataError("a closed path must end where it starts");
}

}  // namespace core
