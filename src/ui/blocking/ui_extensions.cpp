/*
 * Gives an object its own sorted canvas and picker, and counts nested lifts in the sorting order
 * itself. A plain object goes to 1001 and then 1002; the removals bring it back to 1001 and then
 * destroy both components.
 */
#include "ui/blocking/ui_extensions.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/picker.h"

namespace ui {

using engine::Canvas;
using engine::CanvasPicker;

void UIExtensions::AddCanvasOverride(const Ref<SceneObject>& go) {
    if (!go) return;
    // Looked up before one is added, so null here means a first lift. A canvas already there goes
    // one above its own order instead.
    const auto canvas = go->Get<Canvas>();
    if (!canvas) go->Add<Canvas>();
    if (!go->Get<CanvasPicker>()) go->Add<CanvasPicker>();
    UpdateCanvasOverride(go, canvas ? canvas->SortingOrder() + 1 : SortingOrder);
}

void UIExtensions::UpdateCanvasOverride(const Ref<SceneObject>& go, int sortingOrder) {
    const auto canvas = go ? go->Get<Canvas>() : nullptr;
    if (!canvas) return;
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
}

void UIExtensions::RemoveCanvasOverride(const Ref<SceneObject>& go) {
    if (!go) return;
    const auto canvas = go->Get<Canvas>();
    if (canvas->SortingOrder() > SortingOrder) {
        canvas->SetSortingOrder(canvas->SortingOrder() - 1);
    } else {
        engine::Destroy(go->Get<CanvasPicker>());
        canvas->Destroy();
    }
}

}  // namespace ui
