/*
 * Covers the screen by tweening the alpha of its group and sets the pattern's motion through
 * material properties. The pattern stands still while the curtain fades in and drifts from the
 * start of the fade out. A random hint is picked at initialization, not at each fade.
 */
#include "ui/windows/curtain_ui.h"

#include "engine/canvas/image.h"
#include "engine/canvas/ui_group.h"
#include "engine/core/register.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "frame/configs/constants.h"
#include "frame/utils/collection_extensions.h"
#include "ui/sound/sound_manager.h"
#include "ui/widgets/localized_text.h"

namespace ui {

using configs::Constants;

ENGINE_REGISTER(CurtainUI)

namespace {

constexpr float PatternDrift = -0.2f;

}  // namespace

Task<> CurtainUI::InitializeInternal() {
    if (!_hints.empty()) _hintLabel->Initialize(utils::ListExtensions::GetRandomItem(_hints));
    return {};
}

Task<> CurtainUI::FadeIn() {
    SetPatternSpeed(0);
    Show();
    co_await Fade(0, 1, Constants::LoadWithCurtainFadeInDuration);
    // The sound waits for the fade, so it plays once the curtain is fully opaque.
    sound::SoundManager::Instance().Play(sound::SoundId::PopupOpen);
}

Task<> CurtainUI::FadeOut() {
    SetPatternSpeed(PatternDrift);
    return Fade(1, 0, Constants::LoadWithCurtanFadeOutDuration);
}

void CurtainUI::SetPatternSpeed(float speed) {
    engine::PropertyBlock& properties = _pattern->Material()->Properties;
    properties.SetFloat("_SpeedX", speed);
    properties.SetFloat("_SpeedY", speed);
    properties.SetFloat("_StartTime", Clock::UnscaledNow());  // so that it sets off from where it stands
}

Task<> CurtainUI::Fade(float from, float to, float seconds) {
    // Setting the start value at once makes a fade independent of the alpha that an earlier one
    // left behind.
    canvasGroup->SetAlpha(from);
    return engine::TweenValue(canvasGroup, &engine::UiGroup::Alpha, &engine::UiGroup::SetAlpha, to, seconds)
        .Unscaled()
        .AsTask();
}

}  // namespace ui
