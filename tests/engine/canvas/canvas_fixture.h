#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_rect.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace engine {

/// A pointer router and a canvas camera that stands far from the origin, as the game's does. The screen is half the
/// size of the canvas.
class CanvasFixture : public support::EngineTest {
protected:
    CanvasFixture() {
        _camera = Spawn(R"({"position": [0, -10000], "components": {"PointerRouter": {},
            "Camera": {"_orthographicSize": 5, "_depth": 10, "_layers": ["UI"]}}})")
                      ->Get<Camera>();
    }

    /// A screen with these children, after its first frame.
    Ref<SceneObject> Show(std::string_view children, int order = 0) {
        const Ref<SceneObject> screen =
            Spawn(fmt::format(R"({{"extends": "Kit/Screen", "children": {{{}}}}})", children));
        screen->Get<Canvas>()->SetCamera(_camera, 1);
        screen->Get<Canvas>()->SetSortingOrder(order);
        Step();
        return screen;
    }

    template <class T>
    static T& At(std::string_view path) {
        return *Require(path).Get<T>();
    }

    /// The screen point of a canvas point, which is measured from the middle.
    static Vector2 Pixel(float x, float y) { return {270 + x / 2, 480 + y / 2}; }

    /// "x y width height" from the parent's lower left corner, in whole units.
    static std::string Place(std::string_view path) {
        const SceneObject& parent = *Require(path).Parent();
        const Rect rect = At<UiRect>(path).RectIn(parent);
        const Vector2 corner = rect.Min() - parent.Get<UiRect>()->LocalRect().Min();
        return fmt::format("{} {} {} {}", RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(rect.width),
                           RoundToInt(rect.height));
    }

    Ref<Camera> _camera;
};

}  // namespace engine
