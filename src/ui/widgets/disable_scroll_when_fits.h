/*
 * Declares a component that remembers two measured sizes and adjusts the scroll view on its own
 * object when either changes or the orientation does.
 */
#pragma once

#include "frame/prelude.h"

namespace engine {
class UiRect;
}
namespace events {
struct OrientationChangedEvent;
}

namespace ui {

/// Sits beside a scroll view and switches its scrolling off while the content fits.
class DisableScrollWhenFits final : public Component {
public:
    void HandleOrientation() { UpdateScroller(); }
    static Vector2 GetRectTransformSize(const engine::UiRect& rect);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;
    void OnEvent(const events::OrientationChangedEvent&) { UpdateScroller(); }

private:
    void UpdateScroller();

    Ref<engine::UiRect> _containerRect;
    Ref<engine::UiRect> _contentRect;
    // Picks the one axis that is switched; the other keeps its setting.
    bool _vertical = true;
    // Both sizes are as of the last UpdateScroller.
    Vector2 _containerSize{0, 0};
    Vector2 _contentSize{0, 0};
    ENGINE_FIELDS(DisableScrollWhenFits, Component, _containerRect, _contentRect, _vertical)
};

}  // namespace ui
