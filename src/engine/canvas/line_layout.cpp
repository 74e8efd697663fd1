/*
 * Lines members up one after another along one axis and aligns each by itself across it. Measuring
 * and placing start from the same requests, one per member, which already include its scale where
 * that counts. Along the line, lengths go from minimum towards preferred as room allows, and what
 * is left over goes to flexible members by weight. Measure reports no flexible size for the line
 * itself.
 */
#include "engine/canvas/line_layout.h"

#include "engine/canvas/layout.h"
#include "engine/canvas/layout_hint.h"
#include "engine/canvas/size_fitter.h"
#include "engine/canvas/tree_search.h"
#include "engine/canvas/ui_rect.h"
#include "engine/core/register.h"

namespace engine {
namespace {

LayoutSizes RequestOf(UiRect& member, int axis, ChildSize sizing) {
    if (sizing == ChildSize::Stretch) {
        LayoutSizes sizes = MeasureLayout(member, axis).value_or(LayoutSizes{});
        const auto* const hint = FindEnabled<LayoutHint>(member.Node());
        // A weight from the hint stands, even 0; otherwise the members weigh the same.
        if (!hint || hint->Flexible()[axis] < 0) sizes.Flexible = 1;
        return sizes;
    }
    if (sizing == ChildSize::Fit) {
        if (const auto sizes = MeasureLayout(member, axis)) return *sizes;
    }
    // A parent is arranged before its children, so the member's own fitter has not had its turn in
    // this pass and the size could be out of date.
    if (auto* const fitter = FindEnabled<SizeFitter>(member.Node())) fitter->Fit(axis);
    const float own = member.Size()[axis];
    return {own, own};
}

}  // namespace

ENGINE_REGISTER(LineLayout)
ENGINE_REGISTER(RowLayout)
ENGINE_REGISTER(ColumnLayout)

LayoutSizes LineLayout::Measure(int axis) {
    const LayoutSizes total = Total(Requests(FindMembers(), axis), axis);
    const float padding = TotalInsets(Padding())[axis];
    return {total.Min + padding, total.Preferred + padding};
}

void LineLayout::Place(const Members& members, int axis) {
    if (axis == _axis) return PlaceAlong(members);
    const std::vector<LayoutSizes> requests = Requests(members, axis);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const LayoutSizes& request = requests[i];
        // Minimum 20 and preferred 50 give 50 in a room of 70, or 70 when flexible. In a room of
        // 10 they give 20, and the member sticks out.
        const float length = Clamp(Room(axis), request.Min, request.Flexible > 0 ? Infinity : request.Preferred);
        Put(*members[i], axis, AlignedStart(axis, length), length);
    }
}

void LineLayout::PlaceAlong(const Members& members) {
    const std::vector<LayoutSizes> requests = Requests(members, _axis);
    const LayoutSizes total = Total(requests, _axis);
    const float room = Room(_axis);
    // Two members of 20 to 60 with spacing 10 total 50 to 130. A room of 90 grants half of the
    // difference, so each gets 40.
    const float granted = InverseLerp(total.Min, total.Preferred, room);
    const float spare = total.Flexible > 0 ? std::max(room - total.Preferred, 0.f) : 0.f;

    float start = AlignedStart(_axis, Lerp(total.Min, total.Preferred, granted) + spare);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const LayoutSizes& request = requests[i];
        // A spare 60 over weights 1 and 2 is shared as 20 and 40.
        const float share = spare > 0 ? spare * request.Flexible / total.Flexible : 0.f;
        const float length = Lerp(request.Min, request.Preferred, granted) + share;
        Put(*members[i], _axis, start, length);
        start += length + _spacing;
    }
}

void LineLayout::Put(engine::UiRect& member, int axis, float start, float length) const {
    const float scale = ScaleOf(member, axis);
    // The length includes the scale, so 40 at scale 0.5 takes a size of 80. At scale 0 no size
    // would fill it, and the old one stays.
    if (Sizing(axis) != ChildSize::Keep && scale > 0) member.SetSize(axis, length / scale);
    PlaceAt(member, axis, start, length);
}

std::vector<LayoutSizes> LineLayout::Requests(const Members& members, int axis) const {
    std::vector<LayoutSizes> requests;
    requests.reserve(members.size());
    for (engine::UiRect* const member : members) {
        const LayoutSizes sizes = RequestOf(*member, axis, Sizing(axis));
        const float scale = ScaleOf(*member, axis);
        requests.push_back({sizes.Min * scale, sizes.Preferred * scale, sizes.Flexible * scale});
    }
    return requests;
}

LayoutSizes LineLayout::Total(const std::vector<LayoutSizes>& requests, int axis) const {
    const auto combine = [&](float a, float b) { return axis == _axis ? a + b : std::max(a, b); };
    // The test for empty keeps the unsigned size() - 1 from wrapping round.
    const float gaps = axis == _axis && !requests.empty() ? _spacing * static_cast<float>(requests.size() - 1) : 0.f;
    LayoutSizes total{gaps, gaps};
    for (const LayoutSizes& request : requests) {
        total = {combine(total.Min, request.Min), combine(total.Preferred, request.Preferred),
                 combine(total.Flexible, request.Flexible)};
    }
    return total;
}

float LineLayout::ScaleOf(const engine::UiRect& member, int axis) const {
    // A mirrored member has a negative scale but takes up room all the same.
    return _countScale ? std::abs(member.Node().LocalScale()[axis]) : 1.f;
}

}  // namespace engine
