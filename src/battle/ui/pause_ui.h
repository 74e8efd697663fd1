#pragma once

#include "battle/ui/level_popup_base.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace core {

class CollectedSkillSlot;
struct SkillsColors;

/// Shows the hero's skills and what is at stake while play is paused. Leaving or replaying asks first, since it
/// forfeits the run's rewards.
class PauseUI final : public LevelPopupBase {
    Task<> InitializeInternal() override;
    void OnBeforeClose() override;
    void SetUpToggles();

    /// Hides behind a question. The popup stays open meanwhile, and so the level stays paused.
    void Confirm(std::string title, std::string stayLabel, std::string leaveLabel, Callback<> leave);
    void OnHome();
    void ConfirmReplay();

    Ref<ui::UniversalButton> _homeBtn, _continueBtn, _replayBtn, _soundButton, _musicButton;
    Ref<engine::Image> _replayPriceIcon;
    Ref<engine::Label> _replayPriceCount;
    std::vector<Ref<CollectedSkillSlot>> _currentActiveSkills, _currentPassiveSkills;
    std::shared_ptr<const SkillsColors> _skillsSmallColors;
    Ref<ui::RewardSlot> _rewardSlotTemplate;
    Ref<SceneObject> _rewardsPanel;
    ENGINE_FIELDS(PauseUI, LevelPopupBase, _homeBtn, _continueBtn, _replayBtn, _soundButton, _musicButton,
                  _replayPriceIcon, _replayPriceCount, _currentActiveSkills, _currentPassiveSkills, _skillsSmallColors,
                  _rewardSlotTemplate, _rewardsPanel)
};

}  // namespace core
