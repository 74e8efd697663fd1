#pragma once

#include <optional>

#include "frame/prelude.h"

namespace core {

/// Up to four edges, placed relative to the node, that a box must stay inside.
class BoundaryLimiter : public Component {
public:
    enum class Side : int { Left = 1, Right = 2, Top = 4, Bottom = 8 };
    ENGINE_NESTED_ENUM(Side, Left, Right, Top, Bottom)

    /// Edges in world space; a side without one is open.
    struct Limits {
        std::optional<float> Left, Right, Top, Bottom;

        /// Keeps the tighter edge of each side.
        void Narrow(const Limits& other);
    };

    bool LimitLeft() const { return Has(Side::Left); }
    bool LimitRight() const { return Has(Side::Right); }
    bool LimitTop() const { return Has(Side::Top); }
    bool LimitBottom() const { return Has(Side::Bottom); }
    float GetLeftLimit() const { return GetPosition().x + _leftOffset; }
    float GetRightLimit() const { return GetPosition().x + _rightOffset; }
    float GetTopLimit() const { return GetPosition().y + _topOffset; }
    float GetBottomLimit() const { return GetPosition().y + _bottomOffset; }
    Limits GetLimits() const;
    /// Read from the node once a frame.
    Vector3 GetPosition() const;

    /// Moves the middle of a box so that the box lies inside the edges, or between two that are too close for it.
    static Vector3 Limit(const Limits& limits, Vector3 position, Vector2 halfSize);
    static Vector3 Limit(const Ref<BoundaryLimiter>& limiter, Vector3 position, Vector2 halfSize);
    template <std::ranges::range Limiters>
    static Vector2 Limit(const Limiters& limiters, Vector3 position, Vector2 halfSize) {
        Limits limits;
        for (const auto& limiter : limiters) {
            if (limiter) limits.Narrow(limiter->GetLimits());
        }
        return engine::ToVector2(Limit(limits, position, halfSize));
    }

private:
    bool Has(Side side) const { return std::ranges::find(_sides, side) != _sides.end(); }

    std::vector<Side> _sides;
    float _leftOffset = 0.f;
    float _rightOffset = 0.f;
    float _topOffset = 0.f;
    float _bottomOffset = 0.f;
    mutable int _cacheFrame = -1;
    mutable Vector3 _cachedPosition{};
    ENGINE_FIELDS(BoundaryLimiter, Component, _sides, _leftOffset, _rightOffset, _topOffset, _bottomOffset)
};

}  // namespace core
