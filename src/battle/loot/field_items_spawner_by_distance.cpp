/*
 * Each time the cooldown ends, makes up to ten goal items at points supplied by the level map.
 * Distance from the chosen actor feeds two curves: one caps how many of this goal's items may lie
 * around the player, the other sets what a new item is worth. A pass that places nothing waits a
 * frame before the next, so a run can spread over several frames.
 */
#include "battle/core.h"
#include "battle/core_constants.h"
#include "battle/items/goal_field_item.h"
#include "battle/level/level_map.h"
#include "battle/loot/field_items_spawner_base.h"
#include "engine/assets/assets.h"
#include "engine/core/global_random.h"
#include "engine/core/register.h"
#include "engine/physics/collider.h"
#include "frame/configs/constants.h"
#include "scenarios/level_director.h"

namespace core {

/// Scatters goal items out of sight of the player. The farther from some actor, the more there are and the more each is
/// worth.
class FieldItemsSpawnerByDistance final : public FieldItemsSpawnerBase {
    static constexpr int PassesPerRun = 10;
    static constexpr float Clearance = 2.f;

    float Cooldown() const override { return 3.f; }
    void InitializeInternal() override { _layerMask = engine::LayerMask::Named({CoreConstants::LayerFieldItems}); }

    void UpdateInternal() override {
        const auto actor = Core::Instance().LevelDirector().GetActor(_actorId);
        // The actor has to be a component, since its scene object supplies the position. The log
        // below tells a missing actor from one without a place.
        if (const Ref<Component> placed = actor.As<Component>())
            return SpawnGoalItems(PassesPerRun, placed->Node()).Forget();
        engine::LogError("{}\"{}\" which is needed for FieldItemsSpawnerByDistance",
                         actor ? "Can't get position of actor " : "Can't find actor ", _actorId);
    }

    Task<> SpawnGoalItems(int count, Ref<SceneObject> actorTransform) {
        const CancellationToken level = Core::Cts();
        // Failed passes count too, so a run ends after ten tries at most. The actor is tested
        // again each time because it may vanish during the wait for a frame.
        for (int pass = 0; pass < count && actorTransform; ++pass) {
            if (!TrySpawn(actorTransform->Position2D())) co_await engine::NextFrame(level);
        }
    }

    bool TrySpawn(Vector2 actor) {
        // Asks for one point in up to four attempts, with obstacles respected.
        Core::Instance().LevelMap()->GetSpawnPointsAroundEnemyTargets(_spawnPoints, 1, 4, Clearance, false);
        if (_spawnPoints.empty()) return false;
        const Vector2 spot = _spawnPoints.front();
        const float distance = engine::Length(spot - actor);
        const float density = _density.Evaluate(distance);
        if (density <= 0.f) return false;

        const float worth = _goalPoints.Evaluate(distance);
        // The bonus only adds: worth 50 at 20 percent gives 0 to 10 extra, so 50 to 60 points. The
        // absolute value keeps the upper end of the range from falling below zero.
        const float bonus = engine::GlobalRandom::Range(0.f, std::abs(worth * _goalPointsRandomization / 100.f));
        const int points = engine::TruncateToInt(std::round(worth + bonus));
        if (points <= 0 || !LevelMap::CheckForSpawnPossibility(spot, Clearance, _layerMask)) return false;
        // The density is a cap: 3.4 rounds to 3, so with three items already there no fourth is
        // placed.
        if (CountOwnItems() >= engine::RoundToInt(density)) return false;

        SpawnGoalItem(spot, points);
        return true;
    }

    int CountOwnItems() const {
        return LevelMap::CalculateObjectsAroundPlayer(_layerMask, [this](const engine::Collider& collider) {
            // Other goals' items share the layer, so they are told apart by goal.
            const auto item = collider.Node().Get<GoalFieldItem>();
            return item && item->Goal() == GoalItem();
        });
    }

    void SpawnGoalItem(Vector2 position, int points) const {
        const auto original =
            engine::Assets::Template(configs::Constants::FieldItemGoalTemplateKey)->Get<GoalFieldItem>();
        // Item is not null here, as the base class checks it before calling UpdateInternal.
        Instantiate(original, {.Position = engine::ToVector3(position)})->Setup(*Item, points);
    }

    std::string _actorId;
    // By default rises from 0 beside the actor to 10 items at distance 1000.
    Curve _density = Curve::EaseInOut(0, 0, 1000, 10);
    Curve _goalPoints = Curve::EaseInOut(0, 0, 1000, 100);
    float _goalPointsRandomization = 0.f;  // percent
    LevelMap::Points _spawnPoints;
    engine::LayerMask _layerMask;
    ENGINE_FIELDS(FieldItemsSpawnerByDistance, FieldItemsSpawnerBase, _actorId, _density, _goalPoints,
                  _goalPointsRandomization)
};

ENGINE_REGISTER(FieldItemsSpawnerByDistance)

}  // namespace core
