#pragma once

#include "engine/canvas/layout_group.h"

namespace engine {

/// How a row or column sizes its members along one axis.
enum class ChildSize {
    Keep,     // they keep their own size
    Fit,      // they get what they ask for, less when room is short, more when they are flexible
    Stretch,  // as Fit, but all of them are flexible
};
ENGINE_ENUM(ChildSize, Keep, Fit, Stretch)

/// Lines the children of its object up along one axis.
class LineLayout : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }

    LayoutSizes Measure(int axis) override;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    void Place(const Members& members, int axis) override;
    void PlaceAlong(const Members& members);
    void Put(engine::UiRect& member, int axis, float start, float length) const;
    std::vector<LayoutSizes> Requests(const Members& members, int axis) const;
    LayoutSizes Total(const std::vector<LayoutSizes>& requests, int axis) const;
    ChildSize Sizing(int axis) const { return axis == 0 ? _childWidth : _childHeight; }
    float ScaleOf(const engine::UiRect& member, int axis) const;

    int _axis;
    float _spacing = 0.f;
    ChildSize _childWidth = ChildSize::Keep;
    ChildSize _childHeight = ChildSize::Keep;
    bool _countScale = false;  // a member takes room by its scale, so one that grows pushes the others aside
    ENGINE_FIELDS(LineLayout, LayoutGroup, _spacing, _childWidth, _childHeight, _countScale)
};

/// Left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}

private:
    ENGINE_FIELDS(RowLayout, LineLayout)
};

/// Top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}

private:
    ENGINE_FIELDS(ColumnLayout, LineLayout)
};

}  // namespace engine
