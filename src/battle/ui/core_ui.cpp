/*
 * Keeps the battle's on-screen display in step with the level. Initialization writes the first
 * values and subscribes to the counters; after that, currency labels change through listeners,
 * while the clock and the boss bar are polled each frame. The gem bar and the boss bar take turns,
 * depending on whether a boss is alive. Alerts, the actor's health bar and the white flash are
 * shown on request.
 */
#include "battle/ui/core_ui.h"

#include "battle/boss/boss_mode_manager.h"
#include "battle/core.h"
#include "battle/level/level_structure.h"
#include "battle/managers/coin_manager.h"
#include "battle/managers/enemies_manager.h"
#include "battle/managers/gem_manager.h"
#include "battle/managers/idle_resources_manager.h"
#include "battle/ui/actor_health_bar.h"
#include "battle/ui/pause_ui.h"
#include "battle/ui/timeline_progress_bar.h"
#include "engine/canvas/image.h"
#include "engine/canvas/joystick.h"
#include "engine/canvas/label.h"
#include "engine/canvas/slider.h"
#include "engine/core/register.h"
#include "frame/game_session.h"
#include "scenarios/level_director.h"
#include "ui/sound/sound_manager.h"
#include "ui/ui_manager.h"
#include "ui/widgets/universal_button.h"

namespace core {

namespace {

void ShowCount(const Ref<engine::Label>& label, LevelCurrency& currency) {
    // Called once by hand and then registered, so the label is right before the first change is
    // reported.
    const Callback<int> show(label, [label](int count) { label->SetText(std::to_string(count)); });
    show(currency.Count());
    currency.AddListener(show);
}

}  // namespace

ENGINE_REGISTER(CoreUI)

std::string ClockText(int seconds) {
    // Hours are dropped: 3725 seconds is 62 minutes and 5 seconds, shown as 02:05.
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

Task<> CoreUI::InitializeInternal() {
    const Core& level = Core::Instance();
    _whiteFlashEffect->Node().SetActive(false);
    _exit->SetCallback([] { GameSession::UiManager().GetOrCreateUiAsync<PauseUI>().Forget(); });
    // Sets an empty bar and the label 1, as steps count from 0 but are shown from 1.
    OnGemCountUpdated(0.f, 0);

    ShowCount(_goldCount, level.CoinManager());
    ShowCount(_idleResourcesCount, level.IdleResourcesManager());
    _killedCount->SetText(std::to_string(level.EnemiesManager().EnemiesKilled()));
    // Only stores the number and sets a flag. OnLateUpdate writes the label, so many kills in one
    // frame cost one text change.
    level.EnemiesManager().AddListener({this, [this](int killed) {
                                            _killedEnemies = killed;
                                            _killedEnemiesChanged = true;
                                        }});

    SwitchModes(true);
    _alertTitlePanel->Initialize();
    sound::SoundManager::Instance().Play(sound::SoundId::BattleTheme);
    _timelineProgressBar->FollowLevel();
    // Nothing is awaited here; this statement is what makes the function a coroutine that yields
    // its Task.
    co_return;
}

void CoreUI::FrameUpdate() {
    if (!Core::IsInBattleState()) return;
    _seconds->SetText(ClockText(Core::Instance().LevelDirector().Timer().DisplaySeconds()));

    const BossModeManager& bosses = Core::Instance().BossModeManager();
    // 0 stands for no living boss, so a boss whose health part comes out as 0 is still shown with
    // 1.
    const int bossHealth = bosses.IsBossAlive() ? std::max(bosses.GetBossHealthPart(), 1) : 0;
    // Stores the new value and leaves if it is the same, so work needed on every frame must go
    // above this line. A drop from 40 to 39 goes on and sets the bar to 0.39.
    if (bossHealth == std::exchange(_bossHealthPercent, bossHealth)) return;
    SwitchModes(bossHealth == 0);
    _bossModeProgress->SetValue(static_cast<float>(bossHealth) / 100.f);
}

void CoreUI::OnLateUpdate() {
    if (std::exchange(_killedEnemiesChanged, false)) _killedCount->SetText(std::to_string(_killedEnemies));
}

void CoreUI::OnGemCountUpdated(float count, int stepNumber) {
    // If the step takes 120 gems, a count of 30 fills a quarter of the bar.
    _gemsProgress->SetValue(count / static_cast<float>(Core::Instance().GemManager().GetGemCountByStep(stepNumber)));
    _stepNumber->SetText(std::to_string(stepNumber + 1));
}

void CoreUI::SwitchModes(bool common) {
    _gemsProgress->Node().SetActive(common);
    _bossModeProgress->Node().SetActive(!common);
}

void CoreUI::SetTimelineProgressBar(bool visible) {
    // In a level that does not show boss progress, the call changes nothing, whichever value is
    // passed.
    if (Core::Instance().LevelStructure().ShowBossesProgress()) _timelineProgressBar->Node().SetActive(visible);
}

void CoreUI::ShowActorHealthBar(const std::string& actorId) {
    if (actorId.empty()) {
        engine::LogError("Can't show actor HealthBar - ActorId is empty");
        // An empty id also takes down a bar that is already showing.
        return HideActorHealthBar();
    }
    // The id goes first, so that the bar already looks for this actor when it is switched on.
    _actorHealthBar->SetActorId(actorId);
    _actorHealthBar->Node().SetActive(true);
}

void CoreUI::HideActorHealthBar() {
    _actorHealthBar->Node().SetActive(false);
}

void CoreUI::ShowCoreAlert(AlertTitleType alertTitleType, const std::string& description) {
    _alertTitlePanel->Show(alertTitleType, description);
}

void CoreUI::ShowCoreAlert(const std::string& description, const std::string& title) {
    _alertTitlePanel->Show(description, title);
}

Task<> CoreUI::ShowWhiteFlashEffect(Callback<> middleCallback) {
    const auto fade = [this, level = Core::Cts()](Color to, float seconds) {
        return engine::TweenValue(_whiteFlashEffect, &engine::Image::Color, &engine::Image::SetColor, to, seconds)
            .KilledBy(level);
    };
    // Made transparent before it is switched on, so that no colour left on the image shows.
    _whiteFlashEffect->SetColor(Color::Clear);
    _whiteFlashEffect->Node().SetActive(true);
    co_await fade(Color::White, 0.2f);
    // Runs when the fade to white has ended, 0.2 seconds in, so a change made here is covered by
    // the flash. The fade back takes 1 second more.
    middleCallback();
    co_await fade(Color::Clear, 1.f);
    _whiteFlashEffect->Node().SetActive(false);
}

}  // namespace core
