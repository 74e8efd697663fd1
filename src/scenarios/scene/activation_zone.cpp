/*
 * Counts the player's and the enemies' colliders inside the zone and turns the counts into
 * progress once a frame, in the late update, until the zone is full. Each of these steps goes to
 * the ring first and then to the triggers, which compare the new progress with the one before the
 * step. The ordinary update only runs the ring's fade, whose end deactivates a zone that is being
 * hidden.
 */
#include "scenarios/scene/activation_zone.h"

#include "battle/camera/navigation_arrow.h"
#include "battle/core.h"
#include "battle/core_constants.h"
#include "engine/core/register.h"
#include "engine/physics/collider.h"
#include "frame/utils/math_utils.h"
#include "scenarios/level_director.h"
#include "scenarios/scene/circle_progress_bar.h"

namespace core {

namespace {
// The alpha arrives after this time, but the fade ends only after WholeFadeSeconds, so a zone
// being hidden stays active for another half second with its ring invisible.
constexpr float VisibleFadeSeconds = 0.5f;
constexpr float WholeFadeSeconds = 1.f;
}  // namespace

ENGINE_REGISTER(ActivationZone)
ENGINE_OPERATION(ActivationZone, Show)
ENGINE_OPERATION(ActivationZone, Hide)
ENGINE_OPERATION(ActivationZone, ChangeActivity)
ENGINE_OPERATION(ActivationZone, AddToProgress)

void ActivationZone::OnCreated() {
    _playerLayer = engine::Layer::Named(CoreConstants::LayerPlayer);
    _enemyLayer = engine::Layer::Named(CoreConstants::LayerEnemy);
    // StartFade begins at the ring's present alpha, so this zero lets the first appearance rise
    // from nothing.
    if (_progressBar) _progressBar->SetAlpha(0.f);
    if (!_showedByDefault) Node().SetActive(false);
}

void ActivationZone::OnEnabled() {
    LevelScenarioActor::OnEnabled();
    _activated = false;
    for (Trigger& trigger : _triggers) trigger.Completed = false;
    SetProgress(0.f, /*force=*/true);
    SetArrowShown(true);
    StartFade(/*out=*/false);
}

void ActivationZone::ChangeActivity(bool show) {
    if (show) {
        Node().SetActive(true);
    } else if (IsActiveAndEnabled()) {
        StartFade(/*out=*/true);
    } else if (_progressBar) {
        _progressBar->SetAlpha(0.f);
    }
}

void ActivationZone::StartFade(bool out) {
    if (_progressBar) {
        _fade = Fade{.From = _progressBar->Alpha(), .Out = out};
    } else if (out) {
        Node().SetActive(false);
    }
}

void ActivationZone::OnUpdate() {
    if (!_fade) return;
    _fade->Elapsed += Clock::Delta();
    const float share = utils::MathUtils::SmoothStep(0.f, VisibleFadeSeconds, _fade->Elapsed);
    _progressBar->SetAlpha(engine::Lerp(_fade->From, _fade->Out ? 0.f : 1.f, share));
    // The exchange clears the fade before the node is deactivated and hands back the old one, so
    // that its `Out` can still be read.
    if (_fade->Elapsed >= WholeFadeSeconds && std::exchange(_fade, std::nullopt)->Out) Node().SetActive(false);
}

void ActivationZone::CountContact(const engine::Collider& other, int change) {
    const engine::Layer layer = other.Node().GetLayer();
    if (layer == _playerLayer) _player += change;
    if (layer == _enemyLayer) _enemies += change;
}

void ActivationZone::OnLateUpdate() {
    LevelScenarioActor::OnLateUpdate();
    if (_activated) return;

    const float previous = _progress;
    SetProgress(_progress + ProgressChange());
    // The step that fills the zone may be too small to count as a change, and there is no later one.
    if (_progress >= 1.f || !engine::Approximately(_progress, previous)) CheckTriggers(previous);
    if (_progress < 1.f) return;
    // From here on the late update makes no more steps, so a full zone neither decays nor drains
    // until it is enabled again.
    _activated = true;
    SetArrowShown(false);
}

// Enemies come first: if they do damage, a single one drains the zone even with the player inside,
// and more of them drain it no faster. With an activation time of 4 s, a frame of 0.02 s adds
// 0.005.
float ActivationZone::ProgressChange() const {
    if (_damageFromEnemies > 0.f && _enemies > 0) return -_damageFromEnemies * Clock::Delta();
    if (_player > 0 && _activationDuration > 0.f) return Clock::Delta() / _activationDuration;
    return _degradationDuration > 0.f ? -Clock::Delta() / _degradationDuration : 0.f;
}

// Maps the clamped share onto the ring's bounds: 0.256 on a ring from 0 to 100 shows 26.
void ActivationZone::SetProgress(float progress, bool force) {
    _progress = engine::Clamp01(progress);
    if (!_progressBar) return;
    const auto min = static_cast<float>(_progressBar->Min()), max = static_cast<float>(_progressBar->Max());
    _progressBar->SetProgress(engine::RoundToInt(engine::Lerp(min, max, _progress)), force);
}

bool ActivationZone::IsDue(const Trigger& trigger, float previous) const {
    switch (trigger.Type) {
        case TriggerType::StartActivation:
            return _progress > 0.f;
        case TriggerType::ActivationProgress:
            // Only the step that crosses the threshold counts: going from 0.48 to 0.52 fires one
            // at 0.5, while a step that starts at 0.5 does not.
            return previous < trigger.Progress && _progress >= trigger.Progress;
        case TriggerType::CompleteActivation:
            return _progress >= 1.f;
    }
    throw std::out_of_range("Unknown trigger type");
}

void ActivationZone::CheckTriggers(float previous) {
    for (Trigger& trigger : _triggers) {
        if (trigger.Completed || !IsDue(trigger, previous)) continue;
        // Set before the calls below: if a listener enables the zone afresh inside them, setting
        // it afterwards would undo the reset in OnEnabled.
        trigger.Completed = true;
        if (Core::IsInBattleState()) Core::Instance().LevelDirector().SetTrigger(trigger.Id, Name());
        trigger.Event.Invoke();
    }
}

void ActivationZone::SetArrowShown(bool shown) {
    if (!_navigationArrow) return;
    _navigationArrow->SetEnabled(shown);
    if (!shown) _navigationArrow->SetVisible(false);
}

}  // namespace core
