/*
 * Fades a veil in while its spotlight shrinks onto a target, which gets a canvas of its own one
 * order above the tutorial's. ShowMask spans several frames and takes a token from _shown, which
 * OnDisabled cancels. Disable removes what Lift added to the target, so hiding a step takes both.
 */
#include "lobby/tutorial/tutor_step_masked_base.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/picker.h"
#include "engine/canvas/ui_rect.h"
#include "engine/core/register.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace lobby {

namespace {

constexpr int SettleFrames = 10;
constexpr float CloseInSeconds = 1.f;

// Halfway between corners 0 and 2: (0, 0) and (4, 2) give (2, 1). A node without a UiRect gives
// its own position.
Vector3 MiddleOf(const SceneObject& node) {
    const auto rect = node.Get<engine::UiRect>();
    if (!rect) return node.Position();
    const auto corners = rect->WorldCorners();
    return (corners[0] + corners[2]) / 2.f;
}

}  // namespace

ENGINE_REGISTER(TutorStepMaskedBase)

void TutorStepMaskedBase::OnCreated() {
    // A private copy keeps this step's spotlight values out of other images that use the same
    // material.
    _image->SetMaterial(_image->Material()->Copy());
}

int TutorStepMaskedBase::SortingOrderOf(const TutorUIBase& root) {
    return root.Canvas()->SortingOrder();
}

Task<> TutorStepMaskedBase::ShowMask(Ref<SceneObject> objToHighlight, int tutorUIOrder) {
    const CancellationToken hidden = _shown.Token();
    engine::PropertyBlock& spotlight = _image->Material()->Properties;
    // Starts transparent and wide open, so nothing darkens until the target has been found and
    // lifted.
    _image->SetColor({0.f, 0.f, 0.f, 0.f});
    spotlight.SetFloat("_Radius", 1.f);

    co_await engine::NextFrame(hidden);
    if (!objToHighlight) co_return;
    Lift(*objToHighlight, tutorUIOrder + 1);

    // The target's screen may still be sliding in or laying itself out.
    co_await engine::DelayFrames(SettleFrames, hidden);
    // The target can be destroyed during either wait, so it is tested again after each.
    if (!objToHighlight) co_return;
    _center = ui::UiManager::Camera()->WorldToViewport(MiddleOf(*objToHighlight));
    spotlight.SetVector("_Center", {_center, 0.f, 0.f});

    KillTweens();
    // With the default radius of 0.15, t = 0.5 gives lerp(1, 0.15, 0.5) = 0.575.
    const engine::Tween closeIn = engine::TweenProgress(_image, CloseInSeconds, [&spotlight, to = _radius](float t) {
        spotlight.SetFloat("_Radius", std::lerp(1.f, to, t));
    });
    _tween = {closeIn, engine::TweenValue(_image, &engine::Image::Color, &engine::Image::SetColor, BlackVeilColor,
                                          CloseInSeconds)};
    co_await closeIn;
}

void TutorStepMaskedBase::Lift(SceneObject& target, int order) {
    _additionalCanvas = target.Add<engine::Canvas>();
    _additionalCanvas->SetOverrideSorting(true);
    _additionalCanvas->SetSortingOrder(order);
    _additionalRaycaster = target.Add<engine::CanvasPicker>();
}

Ref<SceneObject> TutorStepMaskedBase::LiftedTarget() const {
    return _additionalCanvas ? &_additionalCanvas->Node() : nullptr;
}

void TutorStepMaskedBase::Disable() {
    if (_additionalRaycaster) _additionalRaycaster->Destroy();
    if (_additionalCanvas) _additionalCanvas->Destroy();
}

void TutorStepMaskedBase::OnDisabled() {
    // A fresh source is put in place before the old one is cancelled, so the next Enable gets a
    // token that is still live.
    std::exchange(_shown, {}).Cancel();
    KillTweens();
}

void TutorStepMaskedBase::KillTweens() {
    for (const engine::Tween& tween : std::exchange(_tween, {})) tween.Kill();
}

}  // namespace lobby
