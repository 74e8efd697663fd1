#pragma once

#include "frame/prelude.h"

namespace ui {

/// Lifts one object above the screens by giving it a canvas of its own. Lifts nest; no object means no change.
struct UIExtensions final {
    static constexpr int SortingOrder = 1001;

    static void AddCanvasOverride(const Ref<SceneObject>& go);
    static void UpdateCanvasOverride(const Ref<SceneObject>& go, int sortingOrder);
    /// The last removal takes the canvas away, even one that the object came with.
    static void RemoveCanvasOverride(const Ref<SceneObject>& go);
};

}  // namespace ui
