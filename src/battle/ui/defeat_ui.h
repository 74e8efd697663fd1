#pragma once

#include "battle/ui/level_result_ui.h"

namespace engine {
class Label;
}  // namespace engine

namespace core {

class TimelineProgressBar;

/// Shown once a loss is recorded. It offers a replay to players who have learnt to level their hero up.
class DefeatUI final : public LevelResultUI {
    Task<> InitializeInternal() override;
    void OnOk() override;
    void OnReplayClick();

    Ref<ui::UniversalButton> _replayBtn;
    Ref<engine::Label> _currentTime, _bestTime, _killedEnemiesCount;
    Ref<TimelineProgressBar> _timelineProgressBar;
    ENGINE_FIELDS(DefeatUI, LevelResultUI, _replayBtn, _currentTime, _bestTime, _killedEnemiesCount,
                  _timelineProgressBar)
};

}  // namespace core
