/*
 * Fills the cards that stand for a skill, a heal or some coins. A reward card sets texts and
 * icons; its select twin runs that base step first, then hooks the button to the caller's
 * callback, so the card itself never grants anything. Skill cards also read the hero's current
 * skills, to show the level on offer and, for a passive, the icons of its partners in super
 * skills.
 */
#include "skills/economy/offer_slots.h"

#include <ranges>

#include "battle/core.h"
#include "engine/canvas/image.h"
#include "engine/core/register.h"
#include "frame/configs/configs.h"
#include "frame/game_session.h"
#include "frame/utils/ui_utils.h"
#include "skills/economy/skill_manager.h"
#include "skills/economy/skills_colors.h"
#include "skills/economy/stars_panel.h"
#include "skills/framework/all_skills_config.h"
#include "skills/framework/skills.h"
#include "ui/widgets/localized_text.h"
#include "ui/widgets/universal_button.h"

namespace core {

ENGINE_REGISTER(SkillRewardSlot)
ENGINE_REGISTER(SkillSelectSlot)
ENGINE_REGISTER(HealRewardSlot)
ENGINE_REGISTER(HealSelectSlot)
ENGINE_REGISTER(CoinsRewardSlot)
ENGINE_REGISTER(CoinsSelectSlot)

namespace {

/// The other half of each super skill that needs `id`, is within this level's reach and still lacks a part.
std::vector<SkillId> PartnersOf(SkillId id, const Skills& skills) {
    const SkillManager& manager = Core::Instance().SkillManager();
    std::vector<SkillId> partners;
    for (const auto& [superId, config] : GameSession::Configs().AllSkillsConfig().Skills()) {
        if (!config->RequiresMinSkillLevels().contains(id)) continue;
        const auto parts = config->RequiresMinSkillLevels() | std::views::keys;
        // A super whose parts are all owned needs no more hints, so it is skipped even if the
        // super itself has not been taken yet.
        if (std::ranges::all_of(parts, [&](SkillId part) { return skills.SkillExists(part); })) continue;
        // One part that this level does not offer puts the super out of reach, and its hint would
        // mislead the player.
        if (!std::ranges::all_of(parts, [&](SkillId part) { return manager.IsSkillAvailable(part); })) continue;
        const auto other = std::ranges::find_if(parts, [id](SkillId part) { return part != id; });
        // When `id` is the sole requirement there is no other part to show, so the super skill
        // stands in for it.
        partners.push_back(other == parts.end() ? superId : *other);
    }
    return partners;
}

}  // namespace

void SkillRewardSlot::Initialize(SkillId id, int level) {
    const SkillConfigBase& config = SkillConfigBase::Of(id);
    const SkillData& data = config.LevelAt(level);
    utils::UIUtils::SetSprite(_icon, data.Icon()).Forget();
    _name->Initialize(data.Name());
    _level->Initialize(level);
    // A skill with a single level has no progress to show, so its stars are hidden.
    _level->Node().SetActive(config.MaxLevel() != 1);
}

void SkillSelectSlot::Initialize(const Skills& skills, SkillId id, Callback<SkillId> onClick,
                                 const SkillsColors& colors) {
    const SkillConfigBase& config = SkillConfigBase::Of(id);
    // The card previews the result of the pick: a skill at level 2 shows the name, icon and
    // description of level 3.
    const int nextLevel = skills.GetLevelOfSkill(id) + 1;
    SkillRewardSlot::Initialize(id, nextLevel);
    _btn->SetCallback({this, [onClick, id] { onClick(id); }});
    _description->Initialize(config.LevelAt(nextLevel).Description());
    _background->SetSprite(colors.GetSpriteBySkill(&config));
    InitializePairedSkillIcon(skills, config);
}

void SkillSelectSlot::InitializePairedSkillIcon(const Skills& skills, const SkillConfigBase& skillConfig) {
    std::vector<SkillId> partners;
    if (skillConfig.SkillType() == SkillType::Passive) partners = PartnersOf(skillConfig.SkillId(), skills);
    _pairedSkillsIconsContainer->SetActive(!partners.empty());
    for (std::size_t i = 0; i < _pairedSkillIcons.size(); ++i) {
        // The number of icons on the card is the limit. With three icons and one partner, the last
        // two are switched off, which also clears what an earlier call left lit; partners beyond
        // the last icon are not shown.
        _pairedSkillIcons[i]->Node().SetActive(i < partners.size());
        if (i >= partners.size()) continue;
        utils::UIUtils::SetSprite(_pairedSkillIcons[i], SkillConfigBase::Of(partners[i]).LevelAt(1).IconSmall())
            .Forget();
    }
}

void HealRewardSlot::Initialize(int healPercents) {
    _titleText->Initialize(localization::TextId::HealReward);
    _healPercentsText->InitializeConstant(fmt::format("+{}%", healPercents));
}

void HealSelectSlot::Initialize(int healPercents, Callback<> onClick) {
    HealRewardSlot::Initialize(healPercents);
    _btn->SetCallback(std::move(onClick));
}

void CoinsRewardSlot::Initialize(int count) {
    _titleText->Initialize(localization::TextId::CoinsReward);
    _countText->InitializeConstant(fmt::format("+{}", count));
}

void CoinsSelectSlot::Initialize(int count, Callback<> onClick) {
    CoinsRewardSlot::Initialize(count);
    _btn->SetCallback(std::move(onClick));
}

}  // namespace core
