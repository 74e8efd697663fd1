/*
 * Checks that the weapons behind the Titan's skills suit the ids they are listed under, by opening
 * the template of each level and looking for the weapon's component at its root.
 */
#include "check.h"
#include "engine/assets/assets.h"
#include "skills/framework/all_skills_config.h"
#include "skills/titan/titan_lasers_skill.h"
#include "skills/titan/titan_pistol_skill.h"

using namespace core;

namespace {

template <class Weapon>
bool Runs(const SkillData& level) {
    const AssetKey& key = level.TemplateAssetReference();
    return key && engine::Assets::Template(key.Key)->Get<Weapon>();
}

}  // namespace

CONTENT_RULE(TitanWeaponsFitTheirIds) {
    content.ForRecords<configs::AllSkillsConfig>([&](const std::string& where, const configs::AllSkillsConfig& all) {
        bool alwaysHasGuns = false;
        for (const SkillId id : {SkillId::TitanHomingMissile, SkillId::TitanForceField, SkillId::TitanPistol}) {
            const auto& levels = all.Get(id).Levels();
            // One skill is enough, but it must have the guns at all its levels. Guns at levels 1
            // and 2 of one skill and at level 3 of another do not add up.
            alwaysHasGuns |= std::ranges::all_of(levels, Runs<TitanPistolSkill>);
            content.Require(id == SkillId::TitanPistol || std::ranges::none_of(levels, Runs<TitanLasersSkill>), where,
                            "the Titan's lasers find no muzzles under {}", engine::EnumName(id));
        }
        content.Require(alwaysHasGuns, where, "the guns aim the Titan, so one of its skills needs them at every level");
    });
}
