/*
 * Settles what a boss crate gives, lays it out on the grid and plays the roulette over it.
 * `InitializeInternal` draws the rewards and the decoys, and `InitSlots` scatters both and notes
 * where the real ones lie. The roulette only reveals those places, so skipping it changes nothing
 * about the outcome. Both ways end in `StepShowResult`, which turns the button into the claim
 * button, and `ApplyRewards` runs only from there. The button's current callback is what tells
 * which stage the popup is in.
 */
#include "skills/economy/take_boss_crate_ui.h"

#include <numeric>

#include "battle/core.h"
#include "battle/core_constants.h"
#include "characters/hero/player_controller.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_group.h"
#include "engine/core/register.h"
#include "engine/tween/tween.h"
#include "frame/engine/random_utils.h"
#include "frame/utils/collection_extensions.h"
#include "skills/economy/filler_rewards.h"
#include "skills/economy/roulette_slot.h"
#include "skills/economy/skill_manager.h"
#include "skills/framework/skill_config_base.h"
#include "skills/framework/skills.h"

namespace core {

ENGINE_REGISTER(TakeBossCrateUI)

namespace {

/// The outer ring of the grid, which the light circles once before it heads for a reward.
constexpr int LapSlotsCount = 12;
// One lap of 12 slots takes 0.6 seconds, and the run to slot 9 after it another 0.45.
constexpr float LightStepSeconds = 0.05f;
constexpr float FadeSeconds = 0.25f;

}  // namespace

// The order matters: the draws read `_skills`, the slots need both rewards and decoys, and the
// results panel takes rewards that are already settled. The decoys fill what the rewards leave, so
// 3 rewards come with 13 decoys.
Task<> TakeBossCrateUI::InitializeInternal() {
    const Core& level = Core::Instance();
    _skills = level.DefaultPlayer()->Skills();
    const int count = level.Constants().BossCrateSlotsCount.at(Model<UIModelBossCrateUI>().BossCrateType);
    InitializeRewardsToGive(count);
    InitializePossibleRewards(SlotsCount - count);
    InitSlots();
    _takeBtn->SetCallback({this, &TakeBossCrateUI::AnimateRandom});
    _resultsPanel->Initialize(_rewards, _healIcon, _coinIcon);
    co_await TweenInAsync();
}

// The cancel reaches a roulette that is still waiting when the popup goes away.
void TakeBossCrateUI::OnDoDestroy() {
    UIPopupBase::OnDoDestroy();
    _cancellationToken.Cancel();
}

// Draws up to `count` skills and fills the shortfall with heals and coins, so the rewards always
// add up to `count`. A skill drawn twice is kept as one entry with a count of 2.
void TakeBossCrateUI::InitializeRewardsToGive(int count) {
    const Core& level = Core::Instance();
    std::vector<SkillId> drawn = level.SkillManager().GetBossCrateSkills(*_skills, count);
    utils::ListExtensions::Shuffle(drawn);
    const int skillsCount = std::min(count, static_cast<int>(drawn.size()));
    for (const SkillId id : std::span(drawn.begin(), drawn.begin() + skillsCount)) ++_rewards.Skills[id];

    // Heals and coins take turns from a random start, for as long as there is something to heal.
    bool heals = false;
    // With 5 rewards and 2 skills, three fillers remain: if the first is a heal, they go heal,
    // coin, heal. The heals won so far are passed to the health check, and a hero it reports as
    // full gets a coin instead.
    for (int i = skillsCount; i < count; ++i) {
        if (FillerRewards::IsPlayerFullHealth(_rewards.Heals)) {
            heals = false;
        } else {
            heals = i == skillsCount ? level.Random().NextDouble() > 0.5 : !heals;
        }
        ++(heals ? _rewards.Heals : _rewards.Coins);
    }
}

// Takes decoys from an offer of selectable skills and asks for a new offer when the last one runs
// out, so a skill can appear more than once. If even a new offer is empty, the slot gets a coin or
// a heal at even odds.
void TakeBossCrateUI::InitializePossibleRewards(int count) {
    const Core& level = Core::Instance();
    std::vector<SkillId> offer;
    for (int i = 0; i < count; ++i) {
        bool hasSkillsToChange = false;
        if (offer.empty()) offer = level.SkillManager().GetSkillsToSelect(*_skills, hasSkillsToChange);
        if (offer.empty()) {
            ++(utils::RandomUtils::GetBoolRandom(level.Random(), 0.5f) ? _decoys.Coins : _decoys.Heals);
        } else {
            ++_decoys.Skills[utils::ListExtensions::PullOut(offer, 0)];
        }
    }
}

// Deals icons into a shuffled list of slot indexes, each taking the next free place. Rewards and
// decoys together number `SlotsCount`, so every slot gets exactly one icon.
void TakeBossCrateUI::InitSlots() {
    std::vector<std::size_t> places(slots.size());
    std::iota(places.begin(), places.end(), 0);
    utils::ListExtensions::Shuffle(places);

    std::size_t filled = 0;
    const auto show = [&](const auto& icon, int count) {
        for (int i = 0; i < count; ++i) slots[places.at(filled++)]->SetIcon(icon);
    };
    const auto showAll = [&](const CrateRewards& rewards) {
        show(_coinIcon, rewards.Coins);
        show(_healIcon, rewards.Heals);
        for (const auto& [id, count] : rewards.Skills) {
            // The icon is that of the level the hero would reach next: a skill at level 2 shows
            // its level 3 icon.
            show(SkillConfigBase::Of(id).LevelAt(_skills->GetLevelOfSkill(id) + 1).Icon(), count);
        }
    };
    showAll(_rewards);
    // This must stand between the two `showAll` calls: at this point the places used so far are
    // exactly those of the rewards.
    _indexesOfRealRewards = utils::ListExtensions::GetSubArray(places, 0, filled);
    // From the highest index down, each run to a reward covers only lower slots and so crosses
    // none of those already found. Rewards at 3 and 9 are revealed as 9, then 3.
    std::ranges::sort(_indexesOfRealRewards, std::greater());
    showAll(_decoys);
}

Task<> TakeBossCrateUI::AnimateRandom() {
    _takeBtn->SetLocalizedText("bossCrate.skip");
    // From here a press skips. The waits below carry the token that `SkipAnimation` and
    // `OnDoDestroy` cancel.
    _takeBtn->SetCallback({this, &TakeBossCrateUI::SkipAnimation});
    for (const auto& slot : slots) slot->DarkIn();
    co_await engine::DelayUnscaled(0.5f, _cancellationToken.Token());
    for (const std::size_t index : _indexesOfRealRewards) {
        co_await RunLightOver(LapSlotsCount);
        co_await RunLightOver(static_cast<int>(index));
        slots[index]->SelectPermanent();
    }
    StepShowResult().Forget();
}

// Lights the first `slotsCount` slots one after another, and none for zero. Called with a reward's
// index, it stops just before that slot, which the caller then selects for good.
Task<> TakeBossCrateUI::RunLightOver(int slotsCount) {
    for (const auto& slot : std::span(slots.begin(), slots.begin() + slotsCount)) {
        slot->SetSelected(true);
        co_await engine::DelayUnscaled(LightStepSeconds, _cancellationToken.Token());
        slot->SetSelected(false);
    }
}

// Clears every slot first, because the light may be standing on any of them, then marks all the
// rewards at once.
void TakeBossCrateUI::SkipAnimation() {
    _cancellationToken.Cancel();
    for (const auto& slot : slots) slot->SetSelected(false);
    for (const std::size_t index : _indexesOfRealRewards) slots[index]->SetSelected(true);
    StepShowResult().Forget();
}

Task<> TakeBossCrateUI::StepShowResult() {
    using engine::Image, engine::UiGroup;
    _takeBtn->Node().SetActive(false);
    // This wait takes no token, since after a skip the token is already cancelled. The button is
    // hidden meanwhile, so nothing can be pressed before the results are up.
    co_await engine::DelayUnscaled(1.f);
    // The chest's fade is not awaited, so it runs alongside the grid's, which lasts just as long.
    engine::TweenValue(_chestIcon, &Image::Color, &Image::SetColor, _chestIcon->Color().WithAlpha(0.f), FadeSeconds)
        .Unscaled();
    co_await engine::TweenValue(_gridCanvasGroup, &UiGroup::Alpha, &UiGroup::SetAlpha, 0.f, FadeSeconds).Unscaled();
    co_await _resultsPanel->Show();

    _takeBtn->Node().SetActive(true);
    _takeBtn->SetLocalizedText("claim");
    _takeBtn->SetCallback({this, &TakeBossCrateUI::OnTakeButtonClicked});
    _takeBtn->SetEnabled(true);
}

void TakeBossCrateUI::OnTakeButtonClicked() {
    // Dropping the callback first keeps a second press during the closing animation from giving
    // the rewards again.
    _takeBtn->SetCallback(nullptr);
    ApplyRewards();
    TweenOutAndClose();
}

void TakeBossCrateUI::ApplyRewards() {
    FillerRewards::GiveCoins(_rewards.Coins);
    FillerRewards::GiveHeals(_rewards.Heals);
    for (const auto& [id, count] : _rewards.Skills) {
        Core::Instance().SkillManager().TryAddOrUpgradeSkill(_skills, id, count, false).Forget();
    }
}

}  // namespace core
