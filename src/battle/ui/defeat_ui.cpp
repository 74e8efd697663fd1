/*
 * Plays the losing sound, fills in the run's time, best time and kills, and lets the base class
 * present the pay before the progress bar slides in. Both buttons end in Leave, whose flag says
 * whether the level is to be played again.
 */
#include "battle/ui/defeat_ui.h"

#include "battle/core.h"
#include "battle/managers/enemies_manager.h"
#include "battle/ui/core_ui.h"
#include "battle/ui/timeline_progress_bar.h"
#include "engine/canvas/label.h"
#include "engine/core/register.h"
#include "frame/game_session.h"
#include "progress/player_progress.h"
#include "scenarios/level_director.h"
#include "ui/sound/sound_manager.h"
#include "ui/widgets/universal_button.h"

namespace core {

ENGINE_REGISTER(DefeatUI)

Task<> DefeatUI::InitializeInternal() {
    sound::SoundManager::Instance().Play(sound::SoundId::LevelLose);
    const Core& level = Core::Instance();
    const pp::IPlayerProgress& progress = GameSession::PlayerProgress();
    _replayBtn->SetCallback({this, &DefeatUI::OnReplayClick});
    _replayBtn->Node().SetActive(progress.TutorState().IsTutorComplete("2"));
    // The bar stays out of sight until the rewards have popped in; SlideInAndFill then turns it
    // on.
    _timelineProgressBar->Node().SetActive(false);

    const pp::ILevelState* record = progress.LevelsState().GetLevelState(level.Context().LevelId);
    _currentTime->SetText(ClockText(engine::TruncateToInt(level.LevelDirector().Timer().TotalElapsedSeconds())));
    // A level without a record shows a best time of 0 seconds.
    _bestTime->SetText(ClockText(record ? record->GetBestSeconds() : 0));
    _killedEnemiesCount->SetText(std::to_string(level.EnemiesManager().EnemiesKilled()));

    co_await Present();
    if (!IsClosed()) co_await _timelineProgressBar->SlideInAndFill();
}

void DefeatUI::OnOk() {
    _timelineProgressBar->Node().SetActive(false);
    Leave(false);
}

// The energy is spent inside the callback, just before leaving, so opening the energy shop costs
// nothing by itself.
void DefeatUI::OnReplayClick() {
    WithReplayEnergy({this, [this] {
                          PayForReplay();
                          Leave(true);
                      }});
}

}  // namespace core
