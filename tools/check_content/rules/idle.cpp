// The idle scene finds whatever its config and the heroes ask of it.

#include "check.h"
#include "engine/assets/assets.h"
#include "frame/configs/hero_config.h"
#include "frame/configs/idle_config.h"
#include "idle/scene/idle_enemy_controller.h"
#include "idle/scene/idle_hero_view.h"
#include "idle/scene/idle_vehicle_view.h"

using namespace configs;

namespace {

// Exists is asked before Template, so a key without an asset gives null instead of a lookup. A
// caller can therefore cover a missing asset and a root without T with one complaint.
template <class T>
Ref<T> RootComponent(const std::string& key) {
    return engine::Assets::Exists(key) ? engine::Assets::Template(key)->Get<T>() : nullptr;
}

}  // namespace

CONTENT_RULE(IdleVehiclesHaveTheirSeats) {
    content.ForRecords<VehicleConfig>([&](const std::string& where, const VehicleConfig& vehicle) {
        const auto view = RootComponent<idle::IdleVehicleView>(vehicle.AssetReference().Key);
        // The view is tested before its slots are counted. Spare slots are fine: a vehicle for 3
        // heroes passes with a view of 4 slots and fails with one of 2.
        content.Require(view && view->SlotCount() >= vehicle.HeroSlotsCount(), where,
                        "needs a vehicle view with {} slots", vehicle.HeroSlotsCount());
    });
}

CONTENT_RULE(EveryHeroHasAnIdleView) {
    content.ForRecords<IdleConfig>([&](const std::string& where, const IdleConfig& config) {
        // Each idle config is held against all hero records. The inner record's own place goes
        // unnamed because the gap is to be filled in the idle config, so the complaint carries the
        // outer one.
        content.ForRecords<HeroConfig>([&](const std::string&, const HeroConfig& hero) {
            const auto view = std::ranges::find(config.HeroViews(), hero.Id(), &IdleHeroViewConfig::HeroId);
            // The end test must come first, since the second half dereferences the iterator.
            content.Require(
                view != config.HeroViews().end() && RootComponent<idle::IdleHeroView>(view->Reference().Key), where,
                "{} has no idle view", engine::EnumName(hero.Id()));
        });
    });
}

CONTENT_RULE(IdlePlacesHaveTheirEnemies) {
    content.ForRecords<IdleConfig>([&](const std::string& where, const IdleConfig& config) {
        content.Require(!config.Locations().empty(), where, "there is no location");
    });
    content.ForRecords<IdleEnemySpawnerConfig>([&](const std::string& where, const IdleEnemySpawnerConfig& spawner) {
        content.Require(!spawner.EnemyIds().empty() && !spawner.SpawnConfigs().empty(), where,
                        "needs an enemy and a spawn rule");
        // Ids are written without their folder, hence the prefix. An empty list has already drawn
        // the complaint above and simply skips this loop.
        for (const std::string& id : spawner.EnemyIds()) {
            content.Require(static_cast<bool>(RootComponent<idle::IdleEnemyController>("Idle/" + id)), where,
                            "\"{}\" is no idle enemy", id);
        }
    });
}
