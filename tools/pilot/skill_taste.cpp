/*
 * Ranks the skill cards on offer and returns the most appealing. SkillOn finds a card's skill by
 * comparing its labels with the first-level names in the current language, and Appeal turns that
 * skill and what the hero owns into a number.
 */
#include "skill_taste.h"

#include "battle/core.h"
#include "characters/hero/player_controller.h"
#include "engine/canvas/label.h"
#include "skills/framework/skill_config_base.h"
#include "skills/framework/skills.h"
#include "ui/localization/localization_manager.h"

namespace pilot {
namespace {

using core::SkillId;

const core::SkillConfigBase* SkillOn(const SceneObject& card) {
    for (const Ref<engine::Label>& label : card.GetAllInChildren<engine::Label>()) {
        for (const SkillId id : core::Core::Instance().Context().AvailableSkills) {
            const core::SkillConfigBase& skill = core::SkillConfigBase::Of(id);
            if (label->Text() == localization::LocalizationManager::Instance().GetText(skill.LevelAt(1).Name()))
                return &skill;
        }
    }
    return nullptr;
}

int Appeal(const SceneObject& card) {
    const core::SkillConfigBase* skill = SkillOn(card);
    if (!skill) return 0;
    if (skill->IsSuperSkill()) return 20;
    const core::Skills& owned = *core::Core::Instance().DefaultPlayer()->Skills();
    if (skill->SkillType() == core::SkillType::Active) {
        // A new active skill is worth less the more are held: with two it scores 11 and beats an
        // upgrade's 10, with four it scores 9 and loses.
        return owned.SkillExists(skill->SkillId()) ? 10 : 13 - owned.SelectedActiveSkillsCount();
    }
    constexpr std::array Useful{SkillId::Attack, SkillId::AttackCooldown, SkillId::HealthMax, SkillId::Regeneration};
    return std::ranges::count(Useful, skill->SkillId()) > 0 ? 6 : 3;
}

}  // namespace

Ref<SceneObject> BestOffer(const SceneObject& offers) {
    Ref<SceneObject> best;
    for (SceneObject* card : offers.Children()) {
        // Inactive cards are passed over, and a tie keeps the earlier card. With no active card
        // the result is null.
        if (card->IsActiveSelf() && (!best || Appeal(*card) > Appeal(*best))) best = card;
    }
    return best;
}

}  // namespace pilot
