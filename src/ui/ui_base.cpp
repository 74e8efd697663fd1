/*
 * Carries a screen from creation to closing and publishes global events along the way. Showing
 * subscribes the screen to its events and puts the show announcement off by a frame, while hiding
 * unsubscribes it. `_isDestroyed` is the switch the hooks share: after `CloseUI` sets it, they
 * publish nothing more and leave the manager's list alone.
 */
#include "ui/ui_base.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_fit.h"
#include "engine/canvas/ui_group.h"
#include "engine/core/register.h"
#include "engine/render/camera.h"
#include "frame/configs/constants.h"
#include "frame/engine/game_loop_helper.h"
#include "frame/events/common_events.h"
#include "frame/game_session.h"
#include "ui/ui_manager.h"

namespace ui {

using events::GlobalEventManager;

ENGINE_REGISTER(UiBase)

void UiBase::OnCreate() {
    _group = Node().Get<engine::UiGroup>();
    _scaler = Node().Get<engine::CanvasFit>();
    GlobalEventManager::Publish(events::UICreatedEvent{this});
}

void UiBase::SetCamera(const Ref<engine::Camera>& camera) {
    const auto canvas = Canvas();
    if (!canvas) return;
    canvas->SetCamera(camera, configs::Constants::UiCameraDistance);
    // Among cameras of one depth, the one enabled last is drawn last.
    camera->SetEnabled(false);
    camera->SetEnabled(true);
    // Screens measure themselves as they initialise.
    engine::Canvas::LayOutAll();
}

void UiBase::SetModel(std::shared_ptr<UIModel> model) {
    _model = std::move(model);
    OnModelUpdated();
}

void UiBase::CloseUI() {
    if (_isDestroyed) return;
    OnBeforeClose();
    OnHide();
    // Set after `OnHide`, which publishes `UIHideEvent` only while this is false, and before
    // `Destroy`, so that `OnDoDestroy` leaves the removal from the list to the call below.
    _isDestroyed = true;
    Node().Destroy();
    GameSession::UiManager().RemoveFromListExistingUIs(this);
    GlobalEventManager::Publish(events::UIClosedEvent{this});
    ShowUIOverlay();
}

void UiBase::SetInteractable(bool interactable) {
    // A template may come without a group, so one is added the first time it is needed.
    if (!_group) _group = Node().Get<engine::UiGroup>();
    if (!_group) _group = Node().Add<engine::UiGroup>();
    _group->SetInteractable(interactable);
}

Ref<engine::Canvas> UiBase::Canvas() const {
    return Node().Get<engine::Canvas>();
}

void UiBase::OnShow() {
    UIElement::OnShow();
    if (!IsSubscribed()) Subscribe();
    if (!_isDestroyed) helpers::GameLoopHelper::ExecuteInNextFrame({this, &UiBase::AnnounceShow});
}

void UiBase::OnHide() {
    UIElement::OnHide();
    Unsubscribe();
    if (!_isDestroyed) GlobalEventManager::Publish(events::UIHideEvent{this});
}

void UiBase::OnDoDestroy() {
    if (!_isDestroyed && GameSession::IsRunning()) GameSession::UiManager().RemoveFromListExistingUIs(this);
}

bool UiBase::IsInteractable() const {
    return !_group || _group->Interactable();
}

void UiBase::ChangeSortOrder(int order) {
    Canvas()->SetSortingOrder(order);
}

void UiBase::ShowUIOverlay() {
    GlobalEventManager::Publish(events::UIOverlayShowEvent{_uiOverlayConfig});
}

void UiBase::AnnounceShow() {
    // Checked again because the screen may have been closed or hidden in the frame since `OnShow`.
    if (_isDestroyed || !IsActiveAndEnabled()) return;
    GlobalEventManager::Publish(events::UIShowEvent{this});
    // The flag is never reset, so only the first announcement asks the overlay to hide; later ones
    // publish `UIShowEvent` alone.
    if (!std::exchange(_isUiOVerlayHideRequested, true)) {
        GlobalEventManager::Publish(events::UIOverlayHideEvent{_uiOverlayConfig});
    }
}

void UiBase::ThrowWrongModel() const {
    throw std::logic_error(engine::ShortNameOf(typeid(*this)) + " was opened without its model");
}

}  // namespace ui
