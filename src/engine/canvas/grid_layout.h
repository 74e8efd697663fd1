#pragma once

#include "engine/canvas/layout_group.h"

namespace engine {

/// Gives the children of its object equal cells, row by row. Each row is aligned by itself, so a short last row of a
/// centred grid is centred too.
class GridLayout final : public LayoutGroup {
public:
    LayoutSizes Measure(int axis) override;

private:
    void Place(const Members& members, int axis) override;
    int Columns() const;
    int Rows(int count) const { return (count + Columns() - 1) / Columns(); }
    float Span(int axis, int cells) const;

    Vector2 _cell{200, 200};
    Vector2 _spacing{0, 0};
    int _columns = 0;  // 0: as many as fit
    ENGINE_FIELDS(GridLayout, LayoutGroup, _cell, _spacing, _columns)
};

}  // namespace engine
