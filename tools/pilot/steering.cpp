/*
 * Scores standing still and a ring of directions, and returns the best as the way to walk. Choose
 * first has Look rebuild the picture of the moment: the hero's place and health, the threats and
 * lures around, and the objective. The scoring methods then read that picture without changing it.
 * Gains and dangers are added up on one scale, so changing one weight shifts its balance against
 * all the others. The heading and the time at which the objective was taken up last from call to
 * call.
 */
#include "steering.h"

#include "battle/boss/boss_mode_manager.h"
#include "battle/boss/fence_with_boss.h"
#include "battle/core.h"
#include "battle/items/field_item_base.h"
#include "battle/items/field_item_crate.h"
#include "battle/zones/battle_royale_manager.h"
#include "characters/enemies/enemy_controller_base.h"
#include "characters/enemies/weapons/enemy_mine_base.h"
#include "characters/hero/player_controller.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"

namespace pilot {
namespace {

using core::Core;
using engine::LayerMask;
using engine::Physics;

constexpr int Directions = 16;
constexpr float SightRadius = 10.f;
constexpr float WalkingSpeed = 3.3f;
constexpr float ComfortableGap = 1.4f;
constexpr float HeroRadius = 0.35f;
/// How far ahead the ground is judged.
constexpr float Stride = 1.2f;
/// An objective's urge doubles in this time, or a crowd would keep the hero from it for ever.
constexpr float PatienceSeconds = 25.f;

constexpr float EnemyWeight = 4.f;
constexpr float BossWeight = 16.f;
constexpr float BulletWeight = 9.f;
constexpr float MineRadius = 1.f;

// A heal is worth more the more health is missing: nothing at full health, 12 at half, and above
// the 18 of a boss crate only below a quarter.
float WorthOf(const core::FieldItemBase& item, float health) {
    using enum core::FiledItemType;
    switch (item.ItemType()) {
        case Heal:
            return 24.f * (1.f - health);
        case BossCrate:
        case Titan:
            return 18.f;
        case LevelScenarioGoal:
            return 8.f;
        case Bomb:
        case Magnet:
        case XpVeryBig:
            return 7.f;
        case XpBig:
        case CoinBig:
        case CoinMedium:
            return 4.f;
        default:
            return 2.f;
    }
}

/// Rises from 0 at `margin` inside an edge to 1 on it, and goes on rising beyond.
float Nearness(float distanceInside, float margin) {
    // With a margin of 1.4, a distance of 0.7 gives 0.5, and 0.7 beyond the edge gives 1.5.
    // Anything further inside than the margin gives 0.
    return std::max(1.f - distanceInside / margin, 0.f);
}

/// The ground inside a boss's fence, while one with walls stands.
std::optional<engine::Bounds> Arena() {
    const Ref<core::FenceWithBoss>& fence = Core::Instance().BossModeManager().Fence();
    if (!fence || !fence->Node().IsActiveSelf() || !fence->Node().Find("Borders")) return std::nullopt;
    return fence->Borders();
}

/// The distance to the nearer wall along each axis; negative beyond it.
Vector2 RoomIn(const engine::Bounds& arena, Vector2 place) {
    return Vector2(arena.Extents) - glm::abs(place - Vector2(arena.Center));
}

bool IsOutside(const engine::Bounds& arena, Vector2 place) {
    const Vector2 room = RoomIn(arena, place);
    return room.x < 0.f || room.y < 0.f;
}

}  // namespace

Vector2 Steering::Choose() {
    Look();
    Vector2 best;
    float bestScore = Score({});
    for (int i = 0; i < Directions; ++i) {
        const Vector2 direction = engine::Rotated({1, 0}, 360.f * static_cast<float>(i) / Directions);
        if (IsBlocked(direction)) continue;
        // Keeping to the old heading costs 0.01, turning square to it 0.61 and turning back 1.21,
        // which stops the hero from dithering between directions of like score. Standing still
        // pays nothing, so from rest a direction must be better by more than 0.61.
        const float steadiness = 0.6f * glm::dot(direction, _heading) - 0.61f;
        if (const float score = Score(direction) + steadiness; score > bestScore) {
            best = direction;
            bestScore = score;
        }
    }
    return _heading = best;
}

void Steering::Look() {
    const core::PlayerController& hero = *Core::Instance().Player();
    _hero = hero.Node().Position2D();
    _inTitan = Core::Instance().PlayerMode() == core::PlayerMode::Titan;
    // Counting as healthy in the titan makes heals worthless and leaves the objective its full
    // urge.
    _health = _inTitan ? 1.f : hero.Health() / hero.HealthMax();
    _threats.clear();
    _lures.clear();
    LookAtBodies();
    LookAtWarnings();
    if (const std::optional<engine::Bounds> arena = Arena()) {
        // Lures beyond the fence would only draw the hero against it.
        std::erase_if(_lures, [&](const Lure& lure) { return IsOutside(*arena, lure.Position); });
    }
    // Comes after the health is read, since the urge is scaled by it.
    UpdateObjective();
}

void Steering::LookAtBodies() {
    const LayerMask seen = LayerMask::Named({"Enemy", "EnemyBullet", "Hazard", "FieldItem", "Gem"});
    std::array<engine::Collider*, 4096> buffer{};
    for (const engine::Collider* collider : Physics::FindInCircle(_hero, SightRadius, seen, buffer)) {
        const SceneObject& node = collider->Node();
        const engine::Bounds bounds = collider->WorldBounds();
        const Ref<engine::Body> body = collider->AttachedBody();
        // Starts out with a bullet's weight, which the enemy branch replaces. A collider without a
        // body counts as standing still.
        Threat threat{bounds.Center, body ? body->Velocity() : Vector2(), bounds.Extents.x, BulletWeight};
        if (const auto item = node.Get<core::FieldItemBase>()) {
            // An item already on its way to the hero adds no lure, and being caught by this branch
            // it cannot end up as a threat either.
            if (!item->IsCollecting()) _lures.push_back({bounds.Center, WorthOf(*item, _health)});
        } else if (node.Get<core::FieldItemCrate>()) {
            _lures.push_back({bounds.Center, 3.f + 8.f * (1.f - _health)});
        } else if (const auto enemy = node.GetInParents<core::EnemyControllerBase>()) {
            if (collider->IsTrigger()) continue;
            threat.Weight = enemy->Type == core::EnemyType::Common ? EnemyWeight : BossWeight;
            _threats.push_back(threat);
            _lures.push_back({bounds.Center, 0.02f});  // stay within shooting range of stragglers
        } else if (collider->IsTrigger() && !node.GetInParents<core::FenceWithBoss>()) {
            // What is left are triggers that belong to no item, crate, enemy or fence; they keep
            // the bullet's weight.
            _threats.push_back(threat);
        }
    }
}

// Mines, the marks of what is about to land and the lanes of charges have no body to find them by.
void Steering::LookAtWarnings() {
    for (const auto& shown : engine::Scene::FindAll<pooling::ReusableObject>()) {
        const SceneObject& node = shown->Node();
        if (shown.As<core::EnemyMineBase>()) {
            _threats.push_back({node.Position2D(), {}, MineRadius, BulletWeight});
        } else if (node.Name().starts_with("DangerZoneIndicator")) {
            _threats.push_back({node.Position2D(), {}, node.LocalScale().x, BulletWeight});
        } else if (node.Name().starts_with("BossChargeLine")) {
            const std::vector<Vector3>& lane = node.Get<engine::LineRenderer>()->Points();
            // Both ends are needed for the mixing below.
            if (lane.size() < 2) continue;
            for (const float along : {0.2f, 0.4f, 0.6f, 0.8f, 1.f}) {
                // A row of circles stands in for the lane: one 10 units long gets them at 2, 4, 6,
                // 8 and 10 from its start.
                _threats.push_back({glm::mix(lane[0], lane[1], along), {}, 0.8f, EnemyWeight});
            }
        }
    }
}

void Steering::UpdateObjective() {
    const std::optional<Objective> before = std::exchange(_objective, FindObjective());
    if (!_objective) return;
    // The time starts anew only when the Node changes, so a moving target does not reset the
    // patience.
    if (!before || before->Node != _objective->Node) _objectiveSince = Clock::Now();
    // The factor is 2 after 25 seconds and stops at 3 after 50. FindObjective gives a fresh urge
    // each time, so the factors do not pile up; at half health, an urge of 4 after 25 seconds
    // becomes 4 * 2 * 0.65 = 5.2.
    const float impatience = std::min(1.f + (Clock::Now() - _objectiveSince) / PatienceSeconds, 3.f);
    _objective->Urge *= impatience * engine::Lerp(0.3f, 1.f, _health);
}

float Steering::Score(Vector2 direction) const {
    // The titan ignores threats, but still minds walls and zones.
    const float danger = _inTitan ? 0.f : Danger(direction * WalkingSpeed);
    return Gain(direction) + Progress(direction) - danger - DangerOfGround(_hero + direction * Stride);
}

float Steering::Danger(Vector2 velocity) const {
    float danger = 0.f;
    for (const Threat& threat : _threats) {
        float nearness = 0.f;
        for (const float seconds : {0.15f, 0.3f, 0.5f, 0.75f}) {
            // Where the threat will be as seen from the hero, if both keep their velocity for that
            // long.
            const Vector2 apart = threat.Position - _hero + (threat.Velocity - velocity) * seconds;
            const float certainty = 1.1f - 0.4f * seconds;
            // Takes the worst moment, not the sum, so a slow threat is not counted four times. A
            // bullet whose edge is 0.7 away at 0.5 seconds gives 0.9 * 0.5 = 0.45, and so 9 * 0.45
            // * 0.45, about 1.8, of danger.
            nearness = std::max(nearness, certainty * Nearness(engine::Length(apart) - threat.Radius, ComfortableGap));
        }
        danger += threat.Weight * nearness * nearness;
    }
    return danger;
}

float Steering::DangerOfGround(Vector2 place) const {
    float danger = 0.f;
    if (const std::optional<engine::Bounds> arena = Arena()) {
        const Vector2 inside = RoomIn(*arena, place);
        // The axes add up, which makes corners worse: 1.25 from one wall costs 14 * 0.25 = 3.5,
        // and from two walls 7.
        for (const float room : {inside.x, inside.y}) danger += 14.f * std::pow(Nearness(room, 2.5f), 2.f);
    } else if (const auto zones = Core::Instance().BattleRoyaleManager().DistanceToZones(place); zones.AnyActiveZone) {
        // Value is negated to serve as a distance inside, so -1.75 gives half nearness and a
        // danger of 6.25.
        danger += 25.f * std::pow(Nearness(-zones.Value, 3.5f), 2.f);
    }
    return danger;
}

// The best single lure counts most, since a plain sum would leave the hero standing between two.
float Steering::Gain(Vector2 direction) const {
    float best = 0.f, all = 0.f;
    for (const Lure& lure : _lures) {
        const Vector2 way = lure.Position - _hero;
        // The pull fades with distance and turns negative for lures behind: a worth of 7 straight
        // ahead pulls with 7 at 2 units and with 3.5 at 7.
        const float pull =
            lure.Worth * glm::dot(direction, engine::Normalized(way)) * 5.f / (3.f + engine::Length(way));
        best = std::max(best, pull);
        all += pull;
    }
    return best + std::clamp(0.15f * all, 0.f, 4.f);
}

float Steering::Progress(Vector2 direction) const {
    if (!_objective) return 0.f;
    const auto wayLeft = [this](Vector2 from) {
        return std::max(engine::Length(_objective->Position - from) - _objective->Reach, 0.f);
    };
    // The share of the step that shortens the way, times the urge: straight towards a far
    // objective gives the whole urge, straight away its negative. Within reach, steps that stay
    // there give 0, so nothing pulls the hero closer.
    return _objective->Urge * (wayLeft(_hero) - wayLeft(_hero + direction * Stride)) / Stride;
}

bool Steering::IsBlocked(Vector2 direction) const {
    std::array<engine::Collider*, 32> buffer{};
    const LayerMask solid = LayerMask::Named({"LevelObjects", "Fence", "Allies", "Enemy"});
    return std::ranges::any_of(Physics::FindInCircle(_hero + direction * 0.6f, HeroRadius, solid, buffer),
                               [](const engine::Collider* collider) {
                                   const SceneObject& node = collider->Node();
                                   // Enemies and crates do not block, since they are already
                                   // weighed as threats and lures; walls, fences and allies do.
                                   return !node.GetInParents<core::EnemyControllerBase>() &&
                                          !node.Get<core::FieldItemCrate>();
                               });
}

}  // namespace pilot
