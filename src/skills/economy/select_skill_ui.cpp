/*
 * Runs the level-up popup from the first draw to the last pick. A draw asks SkillManager for
 * skills, fills empty places with heals or coins and makes a card for each. A pick grants its
 * reward and either starts another draw, if more level-ups wait, or closes the popup. A paid
 * re-roll goes through the same draw, with the old cards turned away first and the new ones turned
 * in after.
 */
#include "skills/economy/select_skill_ui.h"

#include "battle/core.h"
#include "battle/core_constants.h"
#include "characters/hero/player_controller.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_group.h"
#include "engine/core/register.h"
#include "engine/tween/node_tweens.h"
#include "frame/configs/configs.h"
#include "frame/configs/items_config.h"
#include "frame/engine/random.h"
#include "frame/events/common_events.h"
#include "frame/game_session.h"
#include "lobby/bank/bank_ids.h"
#include "lobby/bank/bank_ui.h"
#include "progress/commands/hero_commands.h"
#include "services/analytics/analytics_helper.h"
#include "skills/economy/collected_skill_slot.h"
#include "skills/economy/filler_rewards.h"
#include "skills/economy/offer_slots.h"
#include "skills/economy/skill_manager.h"
#include "skills/economy/skills_colors.h"
#include "skills/framework/skills.h"
#include "ui/blocking/internal_input_blocker_manager.h"
#include "ui/ui_manager.h"

namespace core {

ENGINE_REGISTER(SelectSkillUI)

using command_processor::ChangeSkillsCommand;
using command_processor::Price;

Task<> SelectSkillUI::InitializeInternal() {
    _levelUpCount = Model<SelectSkillUIModel>().LevelUpCount;
    _skills = Core::Instance().DefaultPlayer()->Skills();
    skillSelectSlotTemplate->Node().SetActive(false);
    coinsSelectSlotTemplate->Node().SetActive(false);
    healSelectSlotTemplate->Node().SetActive(false);
    _changeBtn->SetCallback({this, &SelectSkillUI::OnChangeClick});

    InitializeCurrentSkills();
    InitializeSkillsToSelect();
    // Must follow the draw, which sets _hasSkillsToChange.
    InitChangeBtn();
    co_await TweenInAsync();
}

void SelectSkillUI::InitializeCurrentSkills() {
    CollectedSkillSlot::FillRows(*_skills, _currentActiveSkills, _currentPassiveSkills, *_skillsSmallColors);
}

void SelectSkillUI::InitializeSkillsToSelect() {
    const Core& level = Core::Instance();
    const std::vector<SkillId> offer = level.SkillManager().GetSkillsToSelect(*_skills, _hasSkillsToChange);
    for (const SkillId id : offer) AddSkillSlot(id);

    // With three places and one skill on offer, two are missing and both fillers appear. More than
    // two missing places still give just these two cards, and a full offer gives none.
    const auto missing = level.Constants().SkillsToSelectCount - std::ssize(offer);
    if (missing >= 2) {
        AddHealSlot();
        AddCoinsSlot();
    } else if (missing == 1) {
        // At full health a heal would be wasted, so the single filler is then always coins;
        // otherwise it is an even chance between the two.
        const bool heals = !FillerRewards::IsPlayerFullHealth() && level.Random().NextDouble() > 0.5;
        heals ? AddHealSlot() : AddCoinsSlot();
    }
}

template <class Slot>
Slot& SelectSkillUI::CreateSlot(const Ref<Slot>& slotTemplate) {
    Slot& slot = *engine::Instantiate(slotTemplate, {.Parent = slotTemplate->Node().Parent(), .Active = true});
    _createdSlotsToSelect.emplace_back(slot.Node());
    return slot;
}

void SelectSkillUI::AddSkillSlot(SkillId id) {
    CreateSlot(skillSelectSlotTemplate)
        .Initialize(*_skills, id, {this, &SelectSkillUI::OnSkillSelected}, *_skillsBigColors);
}

void SelectSkillUI::AddHealSlot() {
    const int percents = Core::Instance().Constants().HealRewardPercents;
    CreateSlot(healSelectSlotTemplate).Initialize(percents, {this, &SelectSkillUI::OnHealSelected});
}

void SelectSkillUI::AddCoinsSlot() {
    const int count = Core::Instance().Constants().CoinsRewardCount;
    CreateSlot(coinsSelectSlotTemplate).Initialize(count, {this, &SelectSkillUI::OnCoinSelected});
}

void SelectSkillUI::InitChangeBtn() {
    if (!_hasSkillsToChange || _changesPerformed >= MaxChangesPerPick) {
        _changeBtn->Node().SetActive(false);  // for the rest of this popup
        return;
    }
    const Price price = Core::Instance().SkillManager().GetPriceForSkillChange();
    if (const auto* item = GameSession::Configs().ItemsConfig().Get(price.ItemId()))
        _changeBtnIcon->SetSprite(item->Icon);
    _changeBtnPrice->SetText(fmt::format("x{}", price.Count()));
}

void SelectSkillUI::OnChangeClick() {
    const Price price = Core::Instance().SkillManager().GetPriceForSkillChange();
    if (TryChangeSkills(price)) return;
    // The player cannot pay yet, so the bank opens. Its callbacks keep the price of this click:
    // one tells the bank when that price can be met, the other retries the re-roll on closing and
    // does nothing if it is still too high.
    lobby::BankUIModel bank(events::OpenBankEvent{
        .Source = lobby::BankSourceType::SelectSkill,
        .GroupId = lobby::BankGroupId::Crystals,
        .CheckAutoCompleteBank = {this, [price] { return ChangeSkillsCommand(price).Check(); }},
        .OnBankClose = {this, [this, price] { TryChangeSkills(price); }},
    });
    bank.NeedPurchaseCompleteUI = false;
    GameSession::UiManager().GetOrCreateUiAsync<lobby::BankUI>(bank).Forget();
}

bool SelectSkillUI::TryChangeSkills(const Price& price) {
    // The command is built with the current price before OnChangeSkills raises the price of the
    // next re-roll.
    ChangeSkillsCommand command(price);
    if (!command.Check()) return false;
    ++_changesPerformed;
    Core::Instance().SkillManager().OnChangeSkills();
    command.Execute();
    ChangeSkillsWithAnimation().Forget();
    return true;
}

Task<> SelectSkillUI::ChangeSkillsWithAnimation() {
    // Input stays blocked until this coroutine ends, so no card can be picked while the set is
    // being swapped.
    const Guard blocker = ui::InternalInputBlockerManager::Block();
    co_await TurnSlots(0.f);
    // The list is emptied before the new draw fills it, so the second turn touches just the new
    // cards.
    for (const auto& slot : std::exchange(_createdSlotsToSelect, {})) {
        if (slot) slot->Destroy();
    }

    InitializeSkillsToSelect();
    InitChangeBtn();
    // New cards start edge-on, at zero width, so that the turn to full width can reveal them.
    for (const auto& slot : _createdSlotsToSelect) slot->SetLocalScale({0.f, 1.f, 1.f});
    co_await TurnSlots(1.f);
}

Task<> SelectSkillUI::TurnSlots(float width) {
    const CancellationToken levelStop = Core::Cts();
    // A second draw that overlaps this one replaces the slots while they turn.
    for (const auto& slot : std::vector(_createdSlotsToSelect)) {
        // The copied list can outlive its cards, and a card may be destroyed while an earlier one
        // is still turning.
        if (!slot) continue;
        // The cards turn one after another, so three of them take about 0.3 seconds each way. The
        // token stops the tween when the level ends.
        co_await engine::TweenScale(slot, engine::Axis::X, width, 0.1f).Unscaled().KilledBy(levelStop);
    }
}

void SelectSkillUI::OnSkillSelected(SkillId id) {
    Core::Instance().SkillManager().TryAddOrUpgradeSkill(_skills, id, 1, false).Forget();
    CustomClosing();
    analytics::AnalyticsHelper::OnSkillSelected(id);
}

void SelectSkillUI::OnCoinSelected() {
    FillerRewards::GiveCoins(1);
    CustomClosing();
}

void SelectSkillUI::OnHealSelected() {
    FillerRewards::GiveHeals(1);
    CustomClosing();
}

void SelectSkillUI::CustomClosing() {
    // Each pick uses up one level-up. A popup opened for three draws again after the first and
    // second pick and closes after the third.
    if (--_levelUpCount > 0) {
        ReInitialize();
    } else {
        // Without this, another click during the closing animation could grant a second reward.
        CanvasGroup()->SetInteractable(false);
        TweenOutAndClose();
    }
}

void SelectSkillUI::ReInitialize() {
    // The re-roll limit counts anew for the next pick, though a button that is already hidden
    // stays hidden. The price is kept by SkillManager and does not go back.
    _changesPerformed = 0;
    InitializeCurrentSkills();
    ChangeSkillsWithAnimation().Forget();
}

}  // namespace core
