#pragma once

#include <optional>
#include <span>
#include <vector>

#include "frame/prelude.h"

namespace core {

/// A smooth path through control points, which tells a follower where to steer. Each whole speed gets a polyline of its
/// own, built on a worker thread at the first query. Followers stop at the last point, also where the path is closed.
class PathSpline final : public Component {
public:
    /// Finds the segment of a polyline that is nearest to a point.
    class BoundingTree final {
    public:
        struct Segment {
            Vector2 A, B;
            std::size_t IndexB = 0;  // in the polyline

            Vector2 Center() const { return (A + B) / 2.f; }
        };

        struct Nearest {
            const Segment* Found = nullptr;
            float SquaredDistance = engine::Infinity;
        };

        explicit BoundingTree(std::span<const Vector2> points);

        bool IsValid() const { return !_nodes.empty(); }
        Nearest GetNearestSegment(Vector2 origin) const;

    private:
        /// The children of node k are 2k + 1 and 2k + 2. A leaf holds the segments [First, End).
        struct Node {
            Vector2 BoundsMin, BoundsMax;
            std::size_t First = 0, End = 0;
            bool IsLeaf = true;
        };

        void Build(std::size_t first, std::size_t end, std::size_t nodeIndex);
        /// How unevenly the middle of the box parts the segments' centres on that axis.
        int Imbalance(std::size_t first, std::size_t end, int axis, Vector2 boundsMin, Vector2 boundsMax) const;
        /// Puts the segments whose centres lie below the middle one's before it, and gives where it ends up.
        std::size_t Partition(std::size_t first, std::size_t end, int axis);
        /// Of equally near segments, the one found last is kept.
        void Search(Vector2 origin, std::size_t nodeIndex, Nearest& best) const;

        std::vector<Segment> _segments;
        std::vector<Node> _nodes;
    };

    /// The polyline for one speed, in the path's own space.
    class Cache final {
    public:
        explicit Cache(std::vector<Vector2> points) : Points(std::move(points)), _boundingTree(Points) {}

        Vector2 GetTargetPosition(Vector2 currentPosition, float arrivingRadius, float segmentSize) const;

        std::vector<Vector2> Points;

    private:
        static Vector2 GetTargetPositionOnSegment(Vector2 currentPosition, const BoundingTree::Segment& nearestSegment,
                                                  float segmentSize);

        BoundingTree _boundingTree;
    };

    const std::vector<Vector2>& Points() const { return _points; }
    /// The world point to steer to; the follower's own position until the polyline for its speed is ready.
    Vector2 GetTargetPosition(Vector2 currentPosition, float arrivingRadius, float maxSpeed);

    /// Samples the curve about every `segmentSize`, and drops the samples that add nothing. Safe on any thread.
    static Cache BuildPoints(std::span<const Vector2> points, float flat, bool loop, float segmentSize);

    void OnFieldsSet() const;

private:
    Task<> BuildCache(int speed, float segmentSize);

    std::vector<Vector2> _points{Vector2(0.f)};  // a closed path repeats its first point as its last
    float _segmentTime = 3.f;                    // the seconds of travel between samples, and of looking ahead
    float _flat = 0.f;                           // 0 spaces the knots by distance, 1 evenly
    bool _loop = false;

    OrderedMap<int, std::optional<Cache>> _cache;

    ENGINE_FIELDS(PathSpline, Component, _points, _segmentTime, _flat, _loop)
};

}  // namespace core
