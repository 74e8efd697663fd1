/*
 * Stops and restarts game time as popups come and go. Popup events and guards take and release
 * pauses, and Check compares the resulting state with the last one and starts an animation of the
 * global time scale when it has changed. Dispose must be called to drop the subscriptions and
 * restore normal time.
 */
#include "battle/managers/pause_manager.h"

#include "battle/core.h"
#include "battle/level_popups.h"
#include "battle/ui/pause_ui.h"
#include "engine/core/type_info.h"
#include "frame/engine/game_loop_helper.h"
#include "frame/events/common_events.h"
#include "frame/game_session.h"
#include "ui/ui_base.h"
#include "ui/ui_manager.h"

namespace core {

namespace {

constexpr float SmoothingSeconds = 0.2f;

/// One step of a critically damped approach, which never passes its goal.
float SmoothTowards(float current, float goal, float& velocity, float deltaTime) {
    constexpr float Omega = 2.f / SmoothingSeconds;
    const float x = Omega * deltaTime;
    // An approximation of exp(-x) that stays between 0 and 1 however long the frame was.
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float offset = current - goal;
    const float push = (velocity + Omega * offset) * deltaTime;
    velocity = (velocity - Omega * push) * decay;
    // From 1 towards 0, at rest and with a step of 0.02 s, x is 0.2, decay about 0.819 and push
    // 0.2, so the result is about 0.983.
    const float next = goal + (offset + push) * decay;
    // True while `next` is still on the near side of the goal; otherwise the goal is returned and
    // the speed dropped.
    if ((goal > current) != (next > goal)) return next;
    velocity = 0.f;
    return goal;
}

bool TakesPause(std::string_view screen) {
    return std::ranges::find(LevelPopups::All, screen) != LevelPopups::All.end();
}

std::string ClassNameOf(const ui::UiBase& screen) {
    // Through a reference to a polymorphic class typeid gives the object's real class, which is
    // what the popup names are compared with.
    return engine::ShortNameOf(typeid(screen));
}

}  // namespace

PauseManager::PauseManager() {
    events::GlobalEventManager::Subscribe<events::UIStartedCreating, events::UIClosingEvent, events::UIClosedEvent>(
        *this);
    helpers::GameLoopHelper::AddOnAppPauseListener({this, [](bool pause) { OnAppPause(pause); }});
}

void PauseManager::Dispose() {
    // Cancelled before the scale is reset below, so that a running animation does not overwrite
    // it.
    _cancellationTokenSource.Cancel();
    events::GlobalEventManager::Unsubscribe(*this);
    helpers::GameLoopHelper::RemoveAppPauseListener(this);
    Clock::SetTimeScale(1.f);
}

void PauseManager::SetPauseCounter(int value) {
    _pauseCounter = value;
    Check();
}

Guard PauseManager::Hold() {
    Pause();
    // The guard may outlive the manager, hence the test.
    return Guard([manager = Ref(this)] {
        if (manager) manager->Unpause();
    });
}

void PauseManager::OnEvent(const events::UIStartedCreating& event) {
    // Time is held from the start of creation, so the level does not run on while the popup loads.
    if (TakesPause(event.Ui)) Pause();
}

// The skill choice lets time run again while it slides away; the others hold it until they are gone.
void PauseManager::OnEvent(const events::UIClosingEvent& event) {
    if (ClassNameOf(*event.Ui) == LevelPopups::SelectSkill) Unpause();
}

void PauseManager::OnEvent(const events::UIClosedEvent& event) {
    const std::string screen = ClassNameOf(*event.Ui);
    // The skill choice already gave its pause back on closing; releasing it here too would undo
    // another holder's.
    if (TakesPause(screen) && screen != LevelPopups::SelectSkill) Unpause();
}

void PauseManager::OnAppPause(bool pause) {
    // Returning to the app does nothing here. The battle state is tested first, before the level
    // instance is used.
    if (!pause || !Core::IsInBattleState() || Core::Instance().GameStatus() != Core::Status::GameOn) return;
    ui::UiManager& screens = GameSession::UiManager();
    const auto isThere = [&](std::string_view popup) { return screens.IsOpenOrLoading(popup); };
    // A popup that is open or still loading suffices, so no pause screen is put on top of it.
    if (std::ranges::none_of(LevelPopups::All, isThere)) screens.GetOrCreateUiAsync<PauseUI>().Forget();
}

void PauseManager::Check() {
    // The exchange stores the new state and yields the old one, so a second pause on top of the
    // first starts no animation.
    if (std::exchange(_paused, Paused()) == Paused()) return;
    AnimateTimeScale(_paused ? 0.f : 1.f, _cancellationTokenSource.Renew()).Forget();
}

Task<> PauseManager::AnimateTimeScale(float target, CancellationToken token) {
    while (!engine::Approximately(Clock::TimeScale(), target)) {
        // Uses unscaled time, since scaled time stands still at 0 and the scale could never rise
        // again. The velocity is a member, so a reversal halfway carries on from the present
        // speed.
        Clock::SetTimeScale(SmoothTowards(Clock::TimeScale(), target, _velocity, Clock::UnscaledDelta()));
        co_await engine::NextFrame(token);
    }
    // The loop ends close to the target; the exact value keeps time from creeping on during a
    // pause.
    Clock::SetTimeScale(target);
}

}  // namespace core
