/*
 * Deals the hero's skills out to two rows of places and draws each place's background and icon.
 * FillRows frees all the places first and then takes them in order. Initialize marks a place as
 * taken at once, while its icon appears later through ShowIcon.
 */
#include "skills/economy/collected_skill_slot.h"

#include "engine/canvas/image.h"
#include "engine/core/register.h"
#include "frame/utils/ui_utils.h"
#include "skills/economy/skills_colors.h"
#include "skills/framework/skills.h"

namespace core {

ENGINE_REGISTER(CollectedSkillSlot)

std::vector<SkillId> CollectedSkillSlot::FillRows(const Skills& skills, Row active, Row passive,
                                                  const SkillsColors& colors) {
    for (const Row row : {active, passive}) {
        for (const auto& place : row) place->Reset();
    }
    std::vector<SkillId> left;
    for (const SkillId id : skills.GetAllUpgradeableAddedSkills()) {
        const Row row = SkillConfigBase::Of(id).SkillType() == SkillType::Active ? active : passive;
        // A filled place drops out of this search, so with 2 places and 3 active skills the third
        // goes to the returned list.
        const auto vacant = std::ranges::find(row, false, &CollectedSkillSlot::Inited);
        if (vacant == row.end()) {
            left.push_back(id);
        } else {
            (*vacant)->Initialize(skills, id, colors);
        }
    }
    return left;
}

void CollectedSkillSlot::Initialize(const Skills& skills, SkillId id, const SkillsColors& colors) {
    _inited = true;
    const SkillConfigBase& config = SkillConfigBase::Of(id);
    // Looked up once and kept, as a place can be filled many times.
    if (!_background) _background = _icon->Node().Parent()->Get<engine::Image>();
    _background->SetSprite(colors.GetSpriteBySkill(&config));
    utils::UIUtils::SetSprite(_icon, config.LevelAt(skills.GetLevelOfSkill(id)).IconSmall(),
                              {this, &CollectedSkillSlot::ShowIcon})
        .Forget();
}

void CollectedSkillSlot::ShowIcon() {
    _icon->Node().SetActive(true);
}

}  // namespace core
