/*
 * Shows one level on a marker and turns a click on it into an event. It works with two statuses:
 * the true one, which decides whether a click counts, and the one shown, which lags behind while
 * an unlock is pending. Initialize runs again when the marker gets another level and sets the look
 * at once; the Animate methods play the change later.
 */
#include "lobby/map/saga_map_level.h"

#include "engine/core/register.h"
#include "frame/configs/level_config.h"
#include "frame/events/common_events.h"
#include "frame/events/global_event_manager.h"
#include "lobby/map/map_progress.h"
#include "lobby/map/zoom_triggers.h"
#include "progress/level_helper.h"
#include "ui/widgets/localized_text.h"

namespace lobby {

using pp::LevelStatus;

ENGINE_REGISTER(SagaMapLevel)

void SagaMapLevel::Initialize(const configs::LevelConfig& levelConfig, int index) {
    _id = levelConfig.Id();
    _index = index;
    for (const auto& text : _texts) text->InitializeConstant(std::to_string(index + 1));
    ActualizeStatus();
}

void SagaMapLevel::ActualizeStatus() {
    _logicStatus = helpers::LevelHelper::GetLevelStatus(_id);
    const LevelStatus shown = ShownStatus();
    _buttonAnimator->SetTrigger(shown == LevelStatus::Complete  ? "CompleteImmediate"
                                : shown == LevelStatus::Current ? "UnlockImmediate"
                                                                : "LockImmediate");
    if (_levelAnimator) _levelAnimator->SetBool("IsComplete", shown == LevelStatus::Complete);
}

// After a win both the level won and the level reached keep their old looks until their animations have run.
LevelStatus SagaMapLevel::ShownStatus() const {
    // With the unlock of level 8 pending, 8 still looks locked and 7 looks current, whatever their
    // true statuses are.
    if (MapProgress::IsUnlockPending(_id)) return LevelStatus::Locked;
    if (MapProgress::IsUnlockPending(_id + 1)) return LevelStatus::Current;
    return _logicStatus;
}

void SagaMapLevel::ZoomIn(bool animate) {
    Hide(animate);
    if (_levelAnimator) TriggerZoomIn(*_levelAnimator, animate);
}

void SagaMapLevel::ZoomOut(bool animate) {
    Show(animate);
    if (_levelAnimator) TriggerZoomOut(*_levelAnimator, animate);
}

void SagaMapLevel::Hide(bool animate) {
    TriggerZoomIn(*_buttonZoomAnimator, animate);
}

void SagaMapLevel::Show(bool animate) {
    TriggerZoomOut(*_buttonZoomAnimator, animate);
}

Task<> SagaMapLevel::AnimateComplete() {
    if (_levelAnimator) _levelAnimator->SetBool("IsComplete", true);
    _buttonAnimator->SetTrigger("Complete");
    // The wait is a set duration, not the clip's own end, so the two must be kept in step.
    co_await engine::Delay(_completeAnimationDuration);
}

Task<> SagaMapLevel::AnimateUnlock() {
    _buttonAnimator->SetTrigger("Unlock");
    co_await engine::Delay(_unlockAnimationDuration);
}

void SagaMapLevel::OnPointerClick(const engine::PointerEvent& event) {
    // Asks the true status, not the one shown. A pointer that is dragging the map does not count
    // as a click.
    if (_logicStatus == LevelStatus::Locked || !_isInteractible || event.IsDragging) return;
    events::GlobalEventManager::Publish(events::SagaMapLevelClickedEvent{this});
}

}  // namespace lobby
