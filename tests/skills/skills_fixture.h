#pragma once

#include "engine/assets/assets.h"
#include "skills/economy/skill_manager.h"
#include "skills/framework/player_stats_manager.h"
#include "skills/framework/skills.h"
#include "support/battle_test.h"

namespace support {

/// A level with an unarmed hero, and targets that stand still and do not die.
class SkillsTest : public BattleTest {
protected:
    using Enemy = Ref<core::EnemyControllerBase>;

    SkillsTest() {
        engine::Assets::Provide("Core/Dummy", R"({"extends": "Core/Grub", "components": {"EnemyMeleeController":
            {"ID": "Dummy", "_healthMaxBase": 100000, "_speed": 0}}})");
    }

    void StartUnarmed(configs::HeroId hero = configs::HeroId::Rifleman) {
        StartLevel({.Hero = hero});
        for (const core::SkillId id : Skills().GetAllUpgradeableAddedSkills()) Skills().RemoveSkill(id);
        Advance(1);  // the first shot is under way
    }
    void Give(core::SkillId id, int levels = 1) {
        Await(Level().SkillManager().TryAddOrUpgradeSkill(Hero().Skills(), id, levels, true));
    }
    Enemy Dummy(Vector2 offset) { return SpawnEnemy("Dummy", offset); }

    static core::Skills& Skills() { return *Hero().Skills(); }
    static core::PlayerStatsManager& Stats() { return Level().PlayerStatsManager(); }
    /// The health that an enemy has lost, in multiples of the hero's attack.
    static float Taken(const Enemy& enemy) { return (enemy->HealthMax() - enemy->Health()) / Stats().Attack().Value(); }
};

}  // namespace support
