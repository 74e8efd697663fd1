/*
 * Measures and places equal cells, one axis at a time. With automatic columns the row count, and
 * so the height, follows from the room along x, so the width has to be settled before the height.
 */
#include "engine/canvas/grid_layout.h"

#include "engine/canvas/ui_rect.h"
#include "engine/core/register.h"

namespace engine {

ENGINE_REGISTER(GridLayout)

LayoutSizes GridLayout::Measure(int axis) {
    const auto count = static_cast<int>(FindMembers().size());
    const float padding = TotalInsets(Padding())[axis];
    // With automatic columns the width may be anything from a single cell to all cells in one row.
    if (axis == 0 && _columns <= 0) return {Span(0, 1) + padding, Span(0, count) + padding};
    const float length = Span(axis, axis == 0 ? std::min(count, _columns) : Rows(count)) + padding;
    return {length, length};
}

void GridLayout::Place(const Members& members, int axis) {
    const auto count = static_cast<int>(members.size());
    const int columns = Columns();
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // The last row may be short: 7 members in 3 columns leave 7 - 2 * 3 = 1 cell in row 2,
        // which is aligned as a row of one.
        const int cells = axis == 0 ? std::min(columns, count - row * columns) : Rows(count);
        const auto index = static_cast<float>(axis == 0 ? i % columns : row);
        engine::UiRect& member = *members[static_cast<std::size_t>(i)];
        member.SetSize(axis, _cell[axis]);
        PlaceAt(member, axis, AlignedStart(axis, Span(axis, cells)) + index * (_cell + _spacing)[axis], _cell[axis]);
    }
}

int GridLayout::Columns() const {
    if (_columns > 0) return _columns;
    // n cells need only n - 1 gaps, so one spacing is added to the room: 640 with cells of 200 and
    // gaps of 20 gives 660.01 / 220, hence 3 columns. The 0.01 absorbs rounding when the cells fit
    // exactly.
    return Clamp(FloorToInt((Room(0) + _spacing.x + 0.01f) / (_cell.x + _spacing.x)), 1, 1000);
}

float GridLayout::Span(int axis, int cells) const {
    return cells > 0 ? static_cast<float>(cells) * (_cell + _spacing)[axis] - _spacing[axis] : 0.f;
}

}  // namespace engine
