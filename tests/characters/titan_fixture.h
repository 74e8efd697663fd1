/*
 * Sets up levels in which the Titan can be called, steered and dismissed. The constructor patches
 * the assets first, a test may patch more, and `Start` then loads the level from them. The calls
 * that switch the mode wait for the switch to end, and `Titan` and `Rig` work only while the Titan
 * is the player.
 */
#pragma once

#include <fmt/format.h>

#include "battle/items/field_item_base.h"
#include "battle/loot/field_items_manager.h"
#include "characters/titan/titan_controller.h"
#include "characters/titan/titan_visual.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "skills/skills_fixture.h"

namespace support {

/// A quiet level on open ground, whose Titan stays for 10 s and loses one for every 10 points of damage.
class TitanTest : public SkillsTest {
protected:
    TitanTest() {
        PatchTitan(R"({"_duration": 10, "_damageToTime": 0.1})");
        engine::Assets::Patch("Levels/0/Structure", R"({"_titanDamageFactor": 2, "_titanBossDamageFactor": 0.5})");
    }

    static void PatchTitan(std::string_view fields) {
        // The doubled braces come out of `fmt::format` as single ones, and `fields` must be a
        // whole JSON object.
        engine::Assets::Patch("Core/Titan", fmt::format(R"({{"components": {{"TitanController": {}}}}})", fields));
    }
    void Start() {
        StartLevel({.Armed = false});
        Advance(1);
        ClearObstacles();
    }
    static void ClearObstacles() {
        // Reaches only the colliders that exist now, so it has to be called again for obstacles
        // that come later.
        for (const auto& collider : engine::Scene::FindAll<engine::Collider>()) {
            if (collider->Node().GetLayer() == engine::Layer::Named("LevelObjects")) collider->SetEnabled(false);
        }
    }

    void DropPickup() {
        Await(Level().FieldItemsManager().SpawnFieldItem(core::FiledItemType::Titan, Hero().Position()));
    }
    [[nodiscard]] bool AwaitMode(core::PlayerMode mode) {
        // The mode alone is not enough, since the switch may still be running under its lock.
        return RunUntil([mode] { return Level().PlayerMode() == mode && !Level().IsPlayerModeLocked(); });
    }
    void CallTitan() { Await(Level().SwitchPlayerMode(core::PlayerMode::Titan)); }
    void DismissTitan() { Await(Level().SwitchPlayerMode(core::PlayerMode::Default)); }
    /// Holds the stick that way until `Release(Thumb)`.
    void Steer(Vector2 direction) {
        Press(Thumb);
        MoveTo(Thumb + direction * 80.f);
    }

    static core::TitanController& Titan() { return *Level().Player().As<core::TitanController>(); }
    static core::TitanVisual& Rig() { return Titan().TitanVisual(); }
    static float Lost(const Enemy& enemy) { return enemy->HealthMax() - enemy->Health(); }

    static constexpr Vector2 Thumb{270, 250};
};

}  // namespace support
