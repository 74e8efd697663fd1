/*
 * Turns the level's elapsed time into a slider value and places a mark for each boss. FollowLevel
 * refreshes the bar repeatedly and raises the boss alerts, while SlideInAndFill animates it once.
 * Both start with Initialize, which sets the duration that later steps divide by.
 */
#include "battle/ui/timeline_progress_bar.h"

#include "battle/core.h"
#include "battle/core_constants.h"
#include "battle/level/level_structure.h"
#include "battle/ui/core_ui.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/ui_rect.h"
#include "engine/core/register.h"
#include "engine/tween/tween.h"
#include "scenarios/level_director.h"

namespace core {

namespace {

constexpr float SlideSeconds = 0.5f;

float ElapsedSeconds() {
    return Core::Instance().LevelDirector().Timer().TotalElapsedSeconds();
}

}  // namespace

ENGINE_REGISTER(TimelineProgressBar)

bool TimelineProgressBar::Initialize() {
    const LevelStructure& level = Core::Instance().LevelStructure();
    if (!level.ShowBossesProgress()) {
        Node().SetActive(false);
        return false;
    }
    _timelineDuration = static_cast<float>(level.GetTimelineDuration());
    _slider->SetValue(0.f);
    _templateEnemy->Node().SetActive(false);
    // Every call adds marks and alert times, so a bar should be initialized only once.
    for (const auto& [progress, time] : level.GetBossTimings()) {
        Instantiate(_templateEnemy, {.Parent = _templateEnemy->Node().Parent(), .Active = true})
            ->SetAnchoredPosition(GetPositionByProgress(progress));
        // The alert comes ahead of the boss: with a delay of 2, a boss at 60 seconds is announced
        // from 58.
        _bossesAlertTimings.push_back(static_cast<float>(time) - Core::Instance().Constants().BossTitleShowDelay);
    }
    return true;
}

void TimelineProgressBar::FollowLevel() {
    if (!Initialize()) return;
    UpdateProgress();
    engine::CallEvery(1.f, 1.f, {this, &TimelineProgressBar::UpdateProgress}).Forget();
}

void TimelineProgressBar::UpdateProgress() {
    if (!Core::IsInBattleState()) return;
    _slider->SetValue(ElapsedSeconds() / _timelineDuration);
    // At most one alert is raised per update, and the times are expected in rising order, since a
    // later one waits for those before it.
    if (_nextBossAlert < _bossesAlertTimings.size() && ElapsedSeconds() >= _bossesAlertTimings[_nextBossAlert]) {
        // The index moves on even when there is no display, so that alert is dropped rather than
        // kept for later.
        ++_nextBossAlert;
        if (const Ref<CoreUI>& display = Core::Instance().CoreUI()) display->ShowCoreAlert(AlertTitleType::Boss);
    }
}

Task<> TimelineProgressBar::SlideInAndFill() {
    if (!Initialize()) co_return;
    Node().SetActive(true);
    const Ref<engine::UiRect> rect = Node().Get<engine::UiRect>();
    co_await engine::TweenValue(rect, &engine::UiRect::Pivot, &engine::UiRect::SetPivot, Vector2(rect->Pivot().x, 0),
                                SlideSeconds)
        .Unscaled();
    // The bar may be destroyed or the battle state may end during the slide, so both are checked
    // before filling.
    if (!IsDoomed() && Core::IsInBattleState()) co_await DoProgress();
}

// Fills from the slider's present value, which Initialize set to 0: 90 seconds of 180 fill it to
// 0.5.
Task<> TimelineProgressBar::DoProgress() {
    return engine::TweenValue(_slider, &engine::Slider::Value, &engine::Slider::SetValue,
                              ElapsedSeconds() / _timelineDuration, SlideSeconds)
        .Unscaled()
        .AsTask();
}

// Progress is clamped to the track. With the track at x 10 and 200 wide, 0.25 gives 10 + 50 = 60.
Vector2 TimelineProgressBar::GetPositionByProgress(float progress) const {
    const engine::UiRect& track = *_slider->Node().Get<engine::UiRect>();
    return {track.AnchoredPosition().x + engine::Clamp01(progress) * track.Size().x, 0};
}

}  // namespace core
