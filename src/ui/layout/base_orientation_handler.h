#pragma once

#include "engine/canvas/ui_rect.h"
#include "frame/events/common_events.h"
#include "frame/events/global_event_manager.h"
#include "frame/prelude.h"
#include "frame/services/device_helper.h"

namespace ui {

/// The base of a component with one markup for a tall screen and one for a wide one. Whoever derives from it also
/// registers `BaseOrientationHandler<T>`.
template <class T>
class BaseOrientationHandler : public Component {
public:
    void OnEnabled() override {
        events::GlobalEventManager::Subscribe<events::OrientationChangedEvent>(*this);
        HandleOrientation();
    }
    void OnDisabled() override { events::GlobalEventManager::Unsubscribe(*this); }
    virtual void OnEvent(const events::OrientationChangedEvent&) { HandleOrientation(); }

protected:
    /// Lays the object out by `Markup`.
    virtual void HandleOrientation() = 0;

    const T& Markup() const { return IsLandscape() ? _horizontal : _vertical; }
    const T& HiddenMarkup() const { return IsLandscape() ? _vertical : _horizontal; }

    /// Hangs the rectangle, if there is one, right on its anchors in `parent`.
    static void SetParent(const Ref<engine::UiRect>& rectTransform, const Ref<SceneObject>& parent) {
        if (!rectTransform) return;
        rectTransform->Node().SetParent(parent);
        rectTransform->SetAnchoredPosition({0.f, 0.f});
    }

private:
    static bool IsLandscape() { return helpers::DeviceHelper::Orientation() == helpers::MobileOrientation::Landscape; }

    T _vertical{};
    T _horizontal{};
    ENGINE_FIELDS(BaseOrientationHandler, Component, _vertical, _horizontal)
};

}  // namespace ui
