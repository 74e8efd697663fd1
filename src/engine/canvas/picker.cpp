/*
 * Finds the scene object under a screen point across canvases and camera views. Each picker offers
 * its own hit, and the hit whose picker has the highest drawing rank wins. Canvas pickers look for
 * a graphic, camera pickers cast a ray at the pick boxes.
 */
#include "engine/canvas/picker.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/pick_box.h"
#include "engine/canvas/tree_search.h"
#include "engine/core/register.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"

namespace engine {

ENGINE_REGISTER(Picker)
ENGINE_REGISTER(CanvasPicker)
ENGINE_REGISTER(CameraPicker)

Ref<SceneObject> Picker::PickTopmost(Vector2 screenPoint) {
    Ref<SceneObject> topmost;
    Rank best;
    for (const Picker* const picker : Roster<Picker>::All()) {
        const Ref<SceneObject> hit = picker->Pick(screenPoint);
        // On equal ranks the later picker wins. The rank is read only after a hit, which shows
        // that the canvas or camera it needs is there.
        if (!hit || (topmost && picker->DrawingRank() < best)) continue;
        topmost = hit;
        best = picker->DrawingRank();
    }
    return topmost;
}

bool Picker::PressedOutside(const SceneObject& node) {
    if (!Input::PointerPressed()) return false;
    const Ref<SceneObject> hit = PickTopmost(Input::PointerPosition());
    // A press that hits nothing counts as outside.
    return !hit || !hit->IsInside(node);
}

Ref<SceneObject> CanvasPicker::Pick(Vector2 screenPoint) const {
    const Canvas* const canvas = FindEnabled<Canvas>(Node());
    const Graphic* const graphic = canvas ? canvas->GraphicAt(screenPoint) : nullptr;
    return graphic ? &graphic->Node() : nullptr;
}

Picker::Rank CanvasPicker::DrawingRank() const {
    const Ref<Canvas> canvas = Node().Get<Canvas>();
    const Ref<Camera> viewer = canvas->Viewer();
    // A canvas without a viewer gets the largest possible depth, so no camera's depth lies above
    // it.
    return {viewer ? viewer->Depth() : std::numeric_limits<int>::max(), static_cast<int>(canvas->SortingLayer()),
            canvas->SortingOrder(), canvas->Serial()};
}

Ref<SceneObject> CameraPicker::Pick(Vector2 screenPoint) const {
    const Camera* const camera = FindEnabled<Camera>(Node());
    if (!camera) return {};
    // Only layers that both the picker and the camera include are tested, and only as far as the
    // camera's far distance.
    const auto hit = PickBox::Cast(camera->ScreenPointToRay(screenPoint), _layers & camera->Layers(), camera->Far());
    return hit ? &hit->Box->Node() : nullptr;
}

Picker::Rank CameraPicker::DrawingRank() const {
    return {Node().Get<Camera>()->Depth(), -1};
}

}  // namespace engine
