/*
 * Declares the level-up popup and the model that opens it. The model brings the number of waiting
 * level-ups, and the popup serves them one by one with the same set of templates, replacing the
 * cards between picks.
 */
#pragma once

#include <vector>

#include "skills/framework/skill_id.h"
#include "ui/ui_popup_base.h"

namespace command_processor {
class Price;
}

namespace core {

class CoinsSelectSlot;
class CollectedSkillSlot;
class HealSelectSlot;
class Skills;
class SkillSelectSlot;
struct SkillsColors;

struct SelectSkillUIModel final : ui::UIModel {
    explicit SelectSkillUIModel(int levelUpCount) : LevelUpCount(levelUpCount) {}

    // Picks to make before the popup closes, copied into _levelUpCount when it opens.
    int LevelUpCount;
};

/// The choice of a level-up: one pick for each waiting step, with a paid re-roll. The level is paused meanwhile, so
/// everything here moves on unscaled time.
class SelectSkillUI final : public ui::UIPopupBase {
public:
    /// The choice cannot be dismissed.
    void HandleDeviceExitButton() override {}

private:
    // Reaching this limit hides the change button, even if the player could pay for more.
    static constexpr int MaxChangesPerPick = 2;

    Task<> InitializeInternal() override;
    void InitializeCurrentSkills();
    // Also refreshes _hasSkillsToChange, which InitChangeBtn reads.
    void InitializeSkillsToSelect();
    template <class Slot>
    Slot& CreateSlot(const Ref<Slot>& slotTemplate);
    void AddSkillSlot(SkillId id);
    void AddHealSlot();
    void AddCoinsSlot();

    void InitChangeBtn();
    void OnChangeClick();
    /// False when the player cannot pay.
    bool TryChangeSkills(const command_processor::Price& price);
    Task<> ChangeSkillsWithAnimation();
    Task<> TurnSlots(float width);

    void OnSkillSelected(SkillId id);
    void OnCoinSelected();
    void OnHealSelected();
    void CustomClosing();
    void ReInitialize();

    Ref<SkillSelectSlot> skillSelectSlotTemplate;
    Ref<CoinsSelectSlot> coinsSelectSlotTemplate;
    Ref<HealSelectSlot> healSelectSlotTemplate;
    std::vector<Ref<CollectedSkillSlot>> _currentActiveSkills;
    std::vector<Ref<CollectedSkillSlot>> _currentPassiveSkills;
    Ref<ui::UniversalButton> _changeBtn;
    Ref<engine::Label> _changeBtnPrice;
    Ref<engine::Image> _changeBtnIcon;
    std::shared_ptr<const SkillsColors> _skillsBigColors;
    std::shared_ptr<const SkillsColors> _skillsSmallColors;

    // Set by each draw: true when there are more candidates than places.
    bool _hasSkillsToChange = false;
    int _changesPerformed = 0;
    // Nodes of the cards on show, without the templates; a new draw destroys them and starts a
    // fresh list.
    std::vector<Ref<SceneObject>> _createdSlotsToSelect;
    // Picks still to make, including the one on screen.
    int _levelUpCount = 0;
    Ref<Skills> _skills;
    ENGINE_FIELDS(SelectSkillUI, ui::UIPopupBase, skillSelectSlotTemplate, coinsSelectSlotTemplate,
                  healSelectSlotTemplate, _currentActiveSkills, _currentPassiveSkills, _changeBtn, _changeBtnPrice,
                  _changeBtnIcon, _skillsBigColors, _skillsSmallColors)
};

}  // namespace core
