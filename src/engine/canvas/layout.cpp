/*
 * Walks a tree of rectangles and settles one axis for the whole tree before it starts on the
 * other, since heights can depend on widths. Each node is sized and places its children before the
 * walk goes down to them.
 */
#include "engine/canvas/layout.h"

#include "engine/canvas/layout_group.h"
#include "engine/canvas/layout_hint.h"
#include "engine/canvas/size_fitter.h"
#include "engine/canvas/tree_search.h"
#include "engine/canvas/ui_rect.h"

namespace engine {
namespace {

void Arrange(SceneObject& node, int axis, bool fromScratch) {
    UiRect* const rect = FindEnabled<UiRect>(node);
    if (rect) {
        if (axis == 0) rect->Settle();
        // The fitter goes first because the group places its members within the size that it
        // leaves.
        if (auto* const fitter = FindEnabled<SizeFitter>(node)) fitter->Fit(axis);
        if (auto* const group = FindEnabled<LayoutGroup>(node)) group->Arrange(axis, fromScratch);
    }
    for (SceneObject* const child : node.Children()) {
        if (child->IsActiveSelf()) Arrange(*child, axis, fromScratch);
    }
}

}  // namespace

std::optional<LayoutSizes> MeasureLayout(const UiRect& rect, int axis) {
    std::optional<LayoutSizes> sizes;
    if (auto* const source = FindEnabled<LayoutSource>(rect.Node())) sizes = source->Measure(axis);
    const auto* const hint = FindEnabled<LayoutHint>(rect.Node());
    // Without a source the hint starts from zeros. With neither a source nor an opinion the result
    // stays empty.
    if (hint && hint->HasOpinion(axis)) hint->Overrule(axis, sizes ? *sizes : sizes.emplace());
    return sizes;
}

void LayOutSubtree(SceneObject& root) {
    for (const int axis : {0, 1}) Arrange(root, axis, false);
}

void RebuildLayout(UiRect& root) {
    for (const int axis : {0, 1}) Arrange(root.Node(), axis, true);
}

}  // namespace engine
