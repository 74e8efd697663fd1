#pragma once

#include "battle/ui/alert_title_panel.h"
#include "ui/ui_base.h"
#include "ui/ui_model.h"

namespace engine {
class Image;
class Joystick;
class Label;
class Slider;
}  // namespace engine
namespace ui {
class UniversalButton;
}  // namespace ui

namespace core {

class ActorHealthBar;
class TimelineProgressBar;

struct CoreUIModel final : ui::UIModel {};

/// Minutes and seconds; whole hours are dropped.
std::string ClockText(int seconds);

/// The heads-up display: the joystick, the clock, the experience bar, the counters and the alerts.
class CoreUI final : public ui::UiBase {
public:
    const Ref<engine::Joystick>& Joystick() const { return _joystick; }

    void OnGemCountUpdated(float count, int stepNumber);
    /// Shows the experience bar, or else the boss bar.
    void SwitchModes(bool common);
    /// Does nothing in a level that shows no boss progress.
    void SetTimelineProgressBar(bool visible);
    void ShowActorHealthBar(const std::string& actorId);
    void HideActorHealthBar();

    /// The texts are text ids; an empty description shows none.
    void ShowCoreAlert(AlertTitleType alertTitleType, const std::string& description = {});
    void ShowCoreAlert(const std::string& description, const std::string& title);
    /// `middleCallback` runs while the screen is all white. The level's end cancels the flash.
    Task<> ShowWhiteFlashEffect(Callback<> middleCallback);

private:
    Task<> InitializeInternal() override;
    void FrameUpdate() override;
    void OnLateUpdate() override;

    Ref<engine::Joystick> _joystick;
    Ref<ui::UniversalButton> _exit;
    Ref<engine::Slider> _gemsProgress, _bossModeProgress;
    Ref<engine::Label> _seconds, _stepNumber, _killedCount, _goldCount, _idleResourcesCount;
    Ref<AlertTitlePanel> _alertTitlePanel;
    Ref<engine::Image> _whiteFlashEffect;
    Ref<TimelineProgressBar> _timelineProgressBar;
    Ref<ActorHealthBar> _actorHealthBar;
    int _bossHealthPercent = 0;
    int _killedEnemies = 0;
    bool _killedEnemiesChanged = false;
    ENGINE_FIELDS(CoreUI, ui::UiBase, _joystick, _exit, _gemsProgress, _bossModeProgress, _seconds, _stepNumber,
                  _killedCount, _goldCount, _idleResourcesCount, _alertTitlePanel, _whiteFlashEffect,
                  _timelineProgressBar, _actorHealthBar)
};

}  // namespace core
