#pragma once

#include "engine/canvas/layout_source.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Overrules what its object asks of a layout. A negative value leaves that size alone.
class LayoutHint final : public Component {
public:
    Vector2 Min() const { return _min; }
    void SetMin(Vector2 size) { _min = size; }
    Vector2 Preferred() const { return _preferred; }
    void SetPreferred(Vector2 size) { _preferred = size; }
    Vector2 Flexible() const { return _flexible; }
    void SetFlexible(Vector2 weights) { _flexible = weights; }
    float FlexibleWidth() const { return _flexible.x; }
    void SetFlexibleWidth(float weight) { _flexible.x = weight; }
    /// The parent's layout passes the object over.
    bool IsIgnored() const { return _ignore; }
    void SetIgnored(bool ignore) { _ignore = ignore; }

    bool HasOpinion(int axis) const { return _min[axis] >= 0 || _preferred[axis] >= 0 || _flexible[axis] >= 0; }
    void Overrule(int axis, LayoutSizes& sizes) const;

private:
    Vector2 _min{-1, -1};
    Vector2 _preferred{-1, -1};
    Vector2 _flexible{-1, -1};
    bool _ignore = false;
    ENGINE_FIELDS(LayoutHint, Component, _min, _preferred, _flexible, _ignore)
};

}  // namespace engine
