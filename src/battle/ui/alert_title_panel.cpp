/*
 * Shows one alert view at a time, with optional text, and fades the whole group in and out. Both
 * Show overloads go through ShowView, which clears the former alert, and the end of the fade hides
 * the views again.
 */
#include "battle/ui/alert_title_panel.h"

#include "engine/canvas/ui_group.h"
#include "engine/core/register.h"
#include "ui/widgets/localized_text.h"

namespace core {

ENGINE_REGISTER(AlertTitlePanel)

void AlertTitlePanel::Initialize() {
    _description->Node().SetActive(false);
    HideViews();
}

void AlertTitlePanel::Show(AlertTitleType alertTitleType, const std::string& description) {
    ShowView(alertTitleType == AlertTitleType::Boss      ? _boss
             : alertTitleType == AlertTitleType::NewWave ? _wave
                                                         : _task,
             description);
}

void AlertTitlePanel::Show(const std::string& description, const std::string& title) {
    // Must come before the title is switched on, because ShowView hides the title along with the
    // views.
    ShowView(_custom, description);
    _title->Initialize(title);
    _title->Node().SetActive(true);
}

void AlertTitlePanel::ShowView(const Ref<SceneObject>& view, const std::string& description) {
    if (!description.empty()) _description->Initialize(description);
    _description->Node().SetActive(!description.empty());
    HideViews();
    view->SetActive(true);

    const auto fade = [this](float alpha) {
        return engine::TweenValue(_canvasGroup, &engine::UiGroup::Alpha, &engine::UiGroup::SetAlpha, alpha,
                                  AnimateTime);
    };
    _canvasGroup->SetAlpha(0.f);
    // Stops the former alert's tween, which would otherwise go on changing the same alpha.
    _tween.Kill();
    // Fades in for 1 second, holds for 1 and fades out for 1. Unscaled time keeps the banner
    // moving while a pause has the time scale at 0.
    _tween = engine::Tween::Sequence({fade(1.f), fade(0.f).Delayed(AnimateTime)})
                 .Unscaled()
                 .OnComplete({this, &AlertTitlePanel::HideViews});
}

void AlertTitlePanel::HideViews() {
    for (const Ref<SceneObject>& view : {_boss, _wave, _task, _custom}) view->SetActive(false);
    _title->Node().SetActive(false);
}

}  // namespace core
