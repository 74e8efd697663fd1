/*
 * Finds the children that take part in a layout and turns padding, alignment and pivots into
 * distances from the top left corner. Arrange collects the members and leaves their placing to the
 * derived class, which can use the other methods for it.
 */
#include "engine/canvas/layout_group.h"

#include "engine/canvas/layout_hint.h"
#include "engine/canvas/tree_search.h"
#include "engine/canvas/ui_rect.h"
#include "engine/core/register.h"

namespace engine {
namespace {

// Vertical fractions count upwards but distances downwards, so a pivot at the top, y = 1, gives 0.
float FromTopLeft(Vector2 fractions, int axis) {
    return axis == 0 ? fractions.x : 1 - fractions.y;
}

}  // namespace

ENGINE_REGISTER(LayoutGroup)

void LayoutGroup::Arrange(int axis, bool fromScratch) {
    const Members members = FindMembers();
    if (fromScratch && axis == 0) std::ranges::for_each(members, &engine::UiRect::ForgetPlacement);
    Place(members, axis);
}

LayoutGroup::Members LayoutGroup::FindMembers() const {
    Members members;
    for (SceneObject* const child : Node().Children()) {
        if (!child->IsActiveSelf() || child->IsDoomed()) continue;
        auto* const rect = FindEnabled<engine::UiRect>(*child);
        const auto* const hint = FindEnabled<LayoutHint>(*child);
        if (rect && !(hint && hint->IsIgnored())) members.push_back(rect);
    }
    return members;
}

float LayoutGroup::Room(int axis) const {
    return UiRect().Size()[axis] - TotalInsets(_padding)[axis];
}

float LayoutGroup::AlignedStart(int axis, float length) const {
    // With padding 10, room 70 and length 30, centred content starts at 10 + 40 * 0.5 = 30.
    // Content longer than the room sticks out.
    return _padding[axis] + (Room(axis) - length) * FromTopLeft(PointOf(_align), axis);
}

void LayoutGroup::PlaceAt(engine::UiRect& member, int axis, float start, float length) {
    member.PlaceFromTopLeft(axis, start + length * FromTopLeft(member.Pivot(), axis));
}

}  // namespace engine
