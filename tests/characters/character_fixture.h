#pragma once

#include <fmt/format.h>

#include "battle/core_constants.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "support/battle_test.h"

/// A quiet level with an unarmed hero, and enemies whose numbers do not follow the game's balance.
class CharacterTest : public support::BattleTest {
protected:
    CharacterTest() { StartLevel({.Armed = false}); }

    /// Spawns a chaser with 100 health, contact damage 10 every 0.5 s and a top speed of 1; `fields` override that.
    Ref<core::EnemyControllerBase> SpawnDummy(Vector2 offset, std::string_view fields = "{}",
                                              core::TeleportMode teleportMode = core::TeleportMode::None) {
        const std::string id = fmt::format("Dummy{}", ++_dummies);
        engine::Assets::Provide("Core/" + id, R"({"extends": "Core/Grub", "components": {
            "Body": {"_drag": 6},
            "EnemyMeleeController": {"_healthMaxBase": 100, "_defenceBase": 0, "_speed": 60, "dieAnimDuration": 0.2,
                "_forceFieldDamageBase": 10, "_forceFieldCooldown": {"_cooldown": 0.5},
                "_fieldItemsOnDie": [{"XpSmall": 1}]}}})");
        engine::Assets::Patch("Core/" + id, fmt::format(R"({{"components": {{"EnemyMeleeController": {}}}}})", fields));
        return SpawnEnemy(id, offset, teleportMode);
    }

    /// The active components of that type anywhere in the scene.
    template <class T>
    static std::vector<Ref<T>> Showing() {
        return engine::Scene::FindAll<T>();
    }

    static float DistanceToHero(const core::CharacterControllerBase& character) {
        return engine::Length(character.Position() - Hero().Position());
    }

private:
    int _dummies = 0;
};
