// The events of the older, purely timed form of level script. Each does what the scenario node of its name does.

#include "battle/boss/boss_mode_manager.h"
#include "battle/camera/camera_follow.h"
#include "battle/core.h"
#include "battle/level/timeline_event_base.h"
#include "battle/loot/field_items_manager.h"
#include "battle/managers/enemy_difficulty_manager.h"
#include "battle/spawning/spawn_manager.h"
#include "battle/spawning/spawn_shape_base.h"
#include "battle/ui/core_ui.h"
#include "engine/core/register.h"
#include "frame/configs/hero_config.h"
#include "frame/events/global_event_manager.h"
#include "frame/utils/collection_extensions.h"
#include "ui/windows/hero_bubble_ui.h"

namespace core::level_action {

namespace {
// Looked up on every call, so no event holds on to a level between executions.
Core& Level() {
    return Core::Instance();
}
}  // namespace

// One hero's bubble style with the text ids from which a single line is drawn at random.
struct HeroBubbleConfig {
    configs::HeroBubbleType BubbleType{};
    std::vector<std::string> TextIds;
    ENGINE_RECORD(HeroBubbleConfig, BubbleType, TextIds)
};

/// Stops density spawning.
class EndLevel final : public TimelineEventBase {
    // Private in this class and the ones below, because callers reach it through the public
    // virtual of TimelineEventBase.
    Task<> Execute() const override {
        // A zero cooldown with no enemy weights, passed as non-additive so that it replaces the
        // current parameters instead of joining them.
        Level().SpawnManager().ChangeParams(0.f, {}, /*additive=*/false);
        return {};
    }

    ENGINE_FIELDS(EndLevel, TimelineEventBase)
};

// Hands the boss crate sizes to the field items manager, which shuffles them anew and starts again
// from the first entry, even if the same counts were set before.
class SetBossCratesParams final : public TimelineEventBase {
    Task<> Execute() const override {
        Level().FieldItemsManager().SetBossCrateParams(_bossCrateTypesGiveCounts);
        return {};
    }

    // How often each size occurs in one round of the shuffled order; a count of 2 puts that size
    // in twice.
    OrderedMap<BossCrateType, int> _bossCrateTypesGiveCounts;
    ENGINE_FIELDS(SetBossCratesParams, TimelineEventBase, _bossCrateTypesGiveCounts)
};

// Passes on a zoom identifier, not a number, so the camera decides what the zoom amounts to.
class SetCameraZoom final : public TimelineEventBase {
    Task<> Execute() const override {
        Level().Camera()->SetZoom(_zoom);
        return {};
    }

    ZoomId _zoom{};
    ENGINE_FIELDS(SetCameraZoom, TimelineEventBase, _zoom)
};

// Replaces both the crate cooldown and the crate contents in one call. Whatever was left of the
// earlier shuffled order is dropped.
class SetCratesParams final : public TimelineEventBase {
    Task<> Execute() const override {
        Level().FieldItemsManager().SetCrateParams(_spawnCooldown, _fieldItemTypesSpawnCounts);
        return {};
    }

    float _spawnCooldown = 0.f;
    // Counts for one round of contents. An entry for Nothing is valid and makes some crates come
    // up empty.
    OrderedMap<FiledItemType, int> _fieldItemTypesSpawnCounts;
    ENGINE_FIELDS(SetCratesParams, TimelineEventBase, _spawnCooldown, _fieldItemTypesSpawnCounts)
};

// Sets difficulty factors by string key. The call is non-additive, so the event states the values
// themselves and not a change to earlier ones.
class SetEnemyDifficulty final : public TimelineEventBase {
    Task<> Execute() const override {
        Level().EnemyDifficultyManager().EnemyDifficultyChanged(_factors, /*additive=*/false);
        return {};
    }

    OrderedMap<std::string, EnemyDifficultyManager::Factors> _factors;
    ENGINE_FIELDS(SetEnemyDifficulty, TimelineEventBase, _factors)
};

// Sets how often density spawning acts and the weight of each enemy in it. It goes through the
// same ChangeParams call as EndLevel, so whichever of the two runs later decides the parameters.
class SetSpawnRate final : public TimelineEventBase {
    Task<> Execute() const override {
        Level().SpawnManager().ChangeParams(_spawnCooldown, _enemyWeights, /*additive=*/false);
        return {};
    }

    float _spawnCooldown = 0.f;
    OrderedMap<std::string, int> _enemyWeights;
    ENGINE_FIELDS(SetSpawnRate, TimelineEventBase, _spawnCooldown, _enemyWeights)
};

// Shows an alert of the stored type and does not wait for it to finish.
class SetTitleAlert final : public TimelineEventBase {
    Task<> Execute() const override {
        Level().CoreUI()->ShowCoreAlert(_alertTitleType);
        return {};
    }

    AlertTitleType _alertTitleType{};
    ENGINE_FIELDS(SetTitleAlert, TimelineEventBase, _alertTitleType)
};

/// A hero without lines of its own borrows those of the first.
class ShowHeroBubble final : public TimelineEventBase {
    Task<> Execute() const override {
        const configs::HeroId hero = Level().Context().HeroConfig->Id();
        // Points into this event's own map, so nothing is copied and the pointer holds while the
        // map is unchanged.
        const HeroBubbleConfig* lines = _heroBubbleConfigs.TryGet(hero);
        if (!lines) {
            engine::LogWarning("No bubble config for hero {}", engine::EnumName(hero));
            // Must come before the fallback below, since an empty map has no first entry to
            // borrow. In that case only the warning remains and no bubble is published.
            if (_heroBubbleConfigs.empty()) return {};
            lines = &_heroBubbleConfigs.begin()->second;
        }
        // The bubble type and the text come from the same entry, so a hero with borrowed lines
        // also gets the borrowed style.
        events::GlobalEventManager::Publish(
            events::ShowHeroBubbleEvent{lines->BubbleType, utils::ListExtensions::GetRandomItem(lines->TextIds)});
        return {};
    }

    OrderedMap<configs::HeroId, HeroBubbleConfig> _heroBubbleConfigs;
    ENGINE_FIELDS(ShowHeroBubble, TimelineEventBase, _heroBubbleConfigs)
};

/// Runs a boss phase that no boss comes to: the enemy key is only stored.
class BossSpawnAction final : public TimelineEventBase {
    Task<> Execute() const override {
        // Returns the manager's own task, unlike the other events here, so whoever awaits this
        // event waits for the boss phase. The level's cancellation token goes along with it. The
        // fence key is stored without its "Core/" prefix, which is added here.
        return Level().BossModeManager().Spawn({}, "Core/" + _fenceKey, {}, Core::Cts());
    }

    std::string _fenceKey;
    std::string _enemyKey;
    ENGINE_FIELDS(BossSpawnAction, TimelineEventBase, _fenceKey, _enemyKey)
};

class SpawnWave final : public TimelineEventBase {
    Task<> Execute() const override {
        // Built once and passed with every enemy of the wave, so they all share one teleport mode
        // and one shape.
        const EnemySpawnData data(_teleportMode, _shape);
        // One call per enemy id, each with the full cooldown. Two ids with counts 10 and 4 make
        // two calls, not a single wave of 14.
        for (const auto& [id, count] : _enemies) Level().SpawnManager().SpawnWave(id, count, _cooldown, data);
        return {};
    }

    float _cooldown = 0.f;
    OrderedMap<std::string, int> _enemies;
    std::shared_ptr<SpawnShapeBase> _shape;
    TeleportMode _teleportMode = TeleportMode::NotSet;
    ENGINE_FIELDS(SpawnWave, TimelineEventBase, _cooldown, _enemies, _shape, _teleportMode)
};

// The registered names are spelled out and do not follow the C++ namespace, so a class can be
// moved or renamed here without changing them. Any stored data that refers to an event by such a
// name depends on the string staying as it is.
ENGINE_REGISTER(EndLevel, "Core.LevelStructure.LevelAction.EndLevel")
ENGINE_REGISTER(SetBossCratesParams, "Core.LevelStructure.LevelAction.SetBossCratesParams")
ENGINE_REGISTER(SetCameraZoom, "Core.LevelStructure.LevelAction.SetCameraZoom")
ENGINE_REGISTER(SetCratesParams, "Core.LevelStructure.LevelAction.SetCratesParams")
ENGINE_REGISTER(SetEnemyDifficulty, "Core.LevelStructure.LevelAction.SetEnemyDifficulty")
ENGINE_REGISTER(SetSpawnRate, "Core.LevelStructure.LevelAction.SetSpawnRate")
ENGINE_REGISTER(SetTitleAlert, "Core.LevelStructure.LevelAction.SetTitleAlert")
ENGINE_REGISTER(ShowHeroBubble, "Core.LevelStructure.LevelAction.ShowHeroBubble")
ENGINE_REGISTER(BossSpawnAction, "Core.LevelStructure.LevelAction.BossSpawnAction")
ENGINE_REGISTER(SpawnWave, "Core.LevelStructure.LevelAction.SpawnWave")

}  // namespace core::level_action
