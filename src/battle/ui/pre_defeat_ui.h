#pragma once

#include "battle/ui/level_popup_base.h"
#include "progress/price.h"

namespace engine {
class Label;
}  // namespace engine

namespace core {

class TimelineProgressBar;
enum class RecoverType : int;

/// Offers a revive to a dead hero, and declines it by itself when its countdown runs out. Only the first outcome
/// counts.
class PreDefeatUI final : public LevelPopupBase {
public:
    void HandleDeviceExitButton() override { OnCancel(); }

private:
    Task<> InitializeInternal() override;
    void ShowPrice();
    void StartCountDown();
    Task<> CountDown();
    void CancelTimerCountdown() { _countdown.Stop(); }

    void OnBuy();
    void OnBankClosed();
    void Revive();
    void OnCancel();
    /// Leaves the screen and then acts.
    void Decide(Callback<> outcome);

    Ref<ui::UniversalButton> _buyBtn;
    Ref<engine::Label> _countdownText;
    Ref<ui::RewardSlot> _rewardSlotTemplate;
    Ref<SceneObject> _rewardsPanel;
    Ref<TimelineProgressBar> _timelineProgressBar;
    int _countDownDuration = 10;

    command_processor::Price _recoverPrice;
    RecoverType _recoverType{};
    Task<> _countdown;
    bool _decided = false;
    ENGINE_FIELDS(PreDefeatUI, LevelPopupBase, _buyBtn, _countdownText, _rewardSlotTemplate, _rewardsPanel,
                  _timelineProgressBar, _countDownDuration)
};

}  // namespace core
