#pragma once

#include <memory>

#include "frame/events/global_event_subscriber.h"
#include "ui/ui_element.h"
#include "ui/ui_model.h"
#include "ui/ui_overlay_config.h"

namespace engine {
class Camera;
class Canvas;
class CanvasFit;
class UiGroup;
}  // namespace engine

namespace ui {

/// The base of every screen. A screen builds its content from its model in `InitializeInternal`, and names the events
/// that it handles in its constructor (`Handles<A, B>(*this)`); it hears them only while it is shown.
class UiBase : public UIElement, public events::GlobalEventSubscriber {
public:
    // The screen manager calls these four as it creates the screen.
    void OnCreate();
    void SetCamera(const Ref<engine::Camera>& camera);
    void SetModel(std::shared_ptr<UIModel> model);
    Task<> Initialize() { return InitializeInternal(); }

    /// Destroys the screen, without a tween.
    void CloseUI();
    bool IsClosed() const { return _isDestroyed; }
    void SetInteractable(bool interactable);
    Ref<engine::Canvas> Canvas() const;

    /// What the device's back key should do.
    virtual void HandleDeviceExitButton() { CloseUI(); }
    void OnUpdate() final { FrameUpdate(); }

    Ref<SceneObject> InputBlocker;

protected:
    void OnHide() override;
    void OnShow() override;
    void OnDoDestroy() override;
    /// Runs once, after the model is set and the screen is shown. Reopening does not run it again.
    virtual Task<> InitializeInternal() { return {}; }
    virtual void OnModelUpdated() {}
    virtual void FrameUpdate() {}

    /// Null when the screen has no model of that class.
    template <std::derived_from<UIModel> T>
    std::shared_ptr<T> ModelAs() const {
        return std::dynamic_pointer_cast<T>(_model);
    }
    /// Throws then. Reopening replaces the model, so do not keep the reference across a wait.
    template <std::derived_from<UIModel> T>
    T& Model() const {
        if (T* model = dynamic_cast<T*>(_model.get())) return *model;
        ThrowWrongModel();
    }

    Ref<engine::UiGroup> CanvasGroup() const { return _group; }
    Ref<engine::CanvasFit> CanvasScaler() const { return _scaler; }
    bool IsInteractable() const;
    void ChangeSortOrder(int order);
    void ShowUIOverlay();

private:
    void AnnounceShow();
    [[noreturn]] void ThrowWrongModel() const;

    UIOverlayConfig _uiOverlayConfig;
    bool _isDestroyed = false;
    bool _isUiOVerlayHideRequested = false;
    Ref<engine::UiGroup> _group;
    Ref<engine::CanvasFit> _scaler;
    std::shared_ptr<UIModel> _model;
    ENGINE_FIELDS(UiBase, UIElement, _uiOverlayConfig, InputBlocker)
};

}  // namespace ui
