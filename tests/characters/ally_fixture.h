#pragma once

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "support/staged_level_test.h"

/// A level with an unarmed hero at the origin, and allies or turrets built into its scene.
class AllyTest : public support::StagedLevelTest {
protected:
    using Enemy = Ref<core::EnemyControllerBase>;

    /// `children` are the nodes to add to the scene, and `script` the steps that the scenario begins with.
    void Start(std::string_view children, std::string_view script = "") {
        Furnish(fmt::format("{{{}}}", children));
        script.empty() ? Play() : PlayNodes(script);
    }

    /// An enemy that stands still and drops nothing.
    Enemy Target(Vector2 position, float health = 100000.f) {
        const std::string id = fmt::format("Target{}", ++_targets);
        engine::Assets::Provide("Core/" + id, fmt::format(R"({{"extends": "Core/Grub", "components": {{
            "EnemyMeleeController": {{"_healthMaxBase": {}, "_defenceBase": 0, "_speed": 0, "_massWhenMove": 3000,
                "_forceFieldDamageBase": 0, "_fieldItemsOnDie": []}}}}}})",
                                                          health));
        return SpawnEnemy(id, position - Hero().Node().Position2D());
    }

    static float Lost(const Enemy& enemy) { return enemy->HealthMax() - enemy->Health(); }
    static float Distance(const Component& from, Vector2 to) { return engine::Length(from.Node().Position2D() - to); }

    template <class T>
    static int CountOf() {
        return static_cast<int>(engine::Scene::FindAll<T>().size());
    }

private:
    int _targets = 0;
};
