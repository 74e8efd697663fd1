/*
 * Gathers the places that matter in the battle now and picks the one with the highest urge, or the
 * nearest among equals. FindObjective goes through the enemies first and returns at once on a
 * living boss; otherwise it lists elites, the targets of enabled arrows, turrets not yet activated
 * and goal items not yet being collected. The helpers above it work out how near the hero must
 * get. Nothing is kept between calls, so a caller tells a change of objective by its Node.
 */
#include "objective.h"

#include "battle/camera/navigation_arrow.h"
#include "battle/core.h"
#include "battle/items/goal_field_item.h"
#include "battle/level/level_map.h"
#include "battle/level/level_structure.h"
#include "battle/managers/enemies_manager.h"
#include "characters/allies/ally_controller.h"
#include "characters/allies/turret_controller.h"
#include "characters/enemies/enemy_controller_base.h"
#include "characters/hero/player_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "frame/configs/hero_config.h"
#include "scenarios/level_director.h"
#include "scenarios/level_scenario.h"
#include "scenarios/scene/activation_zone.h"

namespace pilot {
namespace {

using core::Core;

constexpr int FullBag = 20;
constexpr float CompanionReach = 3.5f;

/// The hero's own weapon says how near to get to what must die.
float FightingDistance() {
    switch (Core::Instance().Context().HeroConfig->Id()) {
        case configs::HeroId::Melee:
            return 1.2f;
        case configs::HeroId::Shotgun:
            return 2.5f;
        default:
            return 3.5f;
    }
}

float RadiusOf(const SceneObject& node) {
    const Ref<engine::Collider> collider = node.Get<engine::Collider>();
    return collider ? collider->WorldBounds().Extents.x : 0.f;
}

/// What the hero's bag shows.
int Carried() {
    const Core& level = Core::Instance();
    int carried = 0;
    for (const std::string& goal : level.LevelDirector().GetGoalIds()) {
        // Only goals for which the scenario gives an item add their Value; PointedAt weighs the
        // total against FullBag.
        if (level.LevelStructure().Scenario()->GetItem(goal)) carried += level.LevelDirector().GetGoalInfo(goal).Value;
    }
    return carried;
}

// Stops at 0.7 of the radius, so that the hero stands inside the area and not on its rim: a radius
// of 2 gives a reach of 1.4.
Objective StandIn(SceneObject& area, float urge) {
    return {area.Position2D(), RadiusOf(area) * 0.7f, urge, area};
}

std::optional<Objective> PointedAt(const core::NavigationArrow& arrow) {
    SceneObject& target = *arrow.Node().Parent();
    if (target.Get<core::AllyController>()) return Objective{target.Position2D(), CompanionReach, 2.f, target};
    if (target.GetInParents<core::CharacterControllerBase>()) return Objective{target.Position2D(), 1.8f, 4.f, target};
    const auto place = target.Get<level_scenarios::LevelScenarioActor>();
    // With less than 20 carried the depot is no objective yet, which leaves the hero free to go on
    // gathering.
    if (place && place->Name() == "Depot" && Carried() < FullBag) return std::nullopt;
    return StandIn(target, 4.f);
}

}  // namespace

std::optional<Objective> FindObjective() {
    const Core& level = Core::Instance();
    std::vector<Objective> found;
    for (const auto& enemy : level.EnemiesManager().GetEnemies()) {
        if (enemy->Type == core::EnemyType::Common || enemy->IsDead()) continue;
        SceneObject& node = enemy->Node();
        // The reach grows with the enemy's size: a radius of 0.5 and the shotgun's 2.5 give 3.
        const Objective fight{node.Position2D(), RadiusOf(node) + FightingDistance(), 1.5f, node};
        if (enemy->Type == core::EnemyType::Boss) return fight;
        found.push_back(fight);
    }

    const SceneObject& scene = level.LevelMap()->Node();
    for (const auto& arrow : scene.GetAllInChildren<core::NavigationArrow>()) {
        if (const auto objective = arrow->IsActiveAndEnabled() ? PointedAt(*arrow) : std::nullopt) {
            found.push_back(*objective);
        }
    }
    for (const auto& turret : scene.GetAllInChildren<core::TurretController>()) {
        const auto zone = turret->Node().GetInChildren<core::ActivationZone>();
        if (zone && !turret->Activated()) found.push_back({zone->Node().Position2D(), 1.7f, 3.f, zone->Node()});
    }
    // Those out of sight count too, which stands for looking around.
    for (const auto& item : engine::Scene::FindAll<core::GoalFieldItem>()) {
        if (!item->IsCollecting()) found.push_back({item->Node().Position2D(), 0.f, 3.f, item->Node()});
    }
    if (found.empty()) return std::nullopt;

    const Vector2 hero = level.Player()->Node().Position2D();
    // Pairs compare by urge first and by negated distance second: an item of urge 3 at 9 units
    // beats an elite of 1.5 at 2, and of two items at 4 and 6 units the nearer wins, as -4 is more
    // than -6.
    return std::ranges::max(found, {}, [&](const Objective& objective) {
        return std::pair(objective.Urge, -engine::Length(objective.Position - hero));
    });
}

}  // namespace pilot
