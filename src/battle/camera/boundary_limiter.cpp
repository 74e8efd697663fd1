/*
 * Turns a node's position and offsets into world edges and clamps the middle of a box to them, one
 * axis at a time. A missing edge stays an empty optional through GetLimits and Narrow, and becomes
 * an infinity in LimitAxis.
 */
#include "battle/camera/boundary_limiter.h"

#include "engine/core/register.h"

namespace core {

ENGINE_REGISTER(BoundaryLimiter)

namespace {

using Edge = std::optional<float>;

float LimitAxis(float value, float halfSize, Edge low, Edge high) {
    const float min = low ? *low + halfSize : -engine::Infinity;
    const float max = high ? *high - halfSize : engine::Infinity;
    // Edges at 0 and 10 allow 3 to 7 for a half size of 3. A half size of 6 gives 6 to 4, a range
    // std::clamp does not accept, so the middle, 5, is taken.
    return min > max ? (min + max) / 2.f : std::clamp(value, min, max);
}

void RaiseTo(Edge& edge, Edge other) {
    if (other && (!edge || *other > *edge)) edge = other;
}

void LowerTo(Edge& edge, Edge other) {
    if (other && (!edge || *other < *edge)) edge = other;
}

}  // namespace

void BoundaryLimiter::Limits::Narrow(const Limits& other) {
    RaiseTo(Left, other.Left);
    LowerTo(Right, other.Right);
    LowerTo(Top, other.Top);
    RaiseTo(Bottom, other.Bottom);
}

BoundaryLimiter::Limits BoundaryLimiter::GetLimits() const {
    Limits limits;
    if (LimitLeft()) limits.Left = GetLeftLimit();
    if (LimitRight()) limits.Right = GetRightLimit();
    if (LimitTop()) limits.Top = GetTopLimit();
    if (LimitBottom()) limits.Bottom = GetBottomLimit();
    return limits;
}

Vector3 BoundaryLimiter::GetPosition() const {
    // The exchange marks this frame as read, so a node moved later in the frame shows up in the
    // next.
    if (std::exchange(_cacheFrame, Clock::FrameCount()) != Clock::FrameCount()) _cachedPosition = Node().Position();
    return _cachedPosition;
}

Vector3 BoundaryLimiter::Limit(const Limits& limits, Vector3 position, Vector2 halfSize) {
    return {LimitAxis(position.x, halfSize.x, limits.Left, limits.Right),
            LimitAxis(position.y, halfSize.y, limits.Bottom, limits.Top), position.z};
}

Vector3 BoundaryLimiter::Limit(const Ref<BoundaryLimiter>& limiter, Vector3 position, Vector2 halfSize) {
    return limiter ? Limit(limiter->GetLimits(), position, halfSize) : position;
}

}  // namespace core
