/*
 * Sets random speeds and starting points on animation players when their components are enabled or
 * started. The draws come from CosmeticRandom; without arguments it gives a number between 0 and
 * 1, which serves as the starting point.
 */
#include "ui/effects/animation_randomizers.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/state_graph.h"
#include "engine/core/register.h"
#include "ui/effects/cosmetic_random.h"

namespace ui {

ENGINE_REGISTER(AnimationRandomizer, "UI.AnimationRandomizer")
ENGINE_REGISTER(LegacyAnimationRandomizer)
ENGINE_REGISTER(TreeSwing)

void AnimationRandomizer::OnEnabled() {
    _animator->SetFloat(_speedParamName, CosmeticRandom(_speedMin, _speedMax));
    if (_startFromRandomTime) _animator->Play(_animationName, CosmeticRandom());
}

void LegacyAnimationRandomizer::OnEnabled() {
    _animation->SetSpeed(CosmeticRandom(_speedMin, _speedMax));
    if (_startFromRandomTime) _animation->SetProgress(CosmeticRandom());
}

void TreeSwing::OnEnabled() {
    _animation->SetProgress(CosmeticRandom());
    _animation->SetSpeed(CosmeticRandom(_animationSpeedMin, _animationSpeedMax));
}

}  // namespace ui

namespace utils {

// Two classes here are called AnimationRandomizer, so each is registered under an explicit name
// that tells them apart.
ENGINE_REGISTER(AnimationRandomizer, "Utils.AnimationRandomizer")

void AnimationRandomizer::OnStarted() {
    const auto animator = Node().GetInChildren<engine::StateGraph>();
    if (!animator) return;
    animator->Play(_animationName.empty() ? animator->CurrentState() : _animationName, ui::CosmeticRandom());
}

}  // namespace utils
