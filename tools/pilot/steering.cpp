#include "steering.h"

#include "battle/core.h"
#include "battle/items/field_item_base.h"
#include "battle/items/field_item_crate.h"
#include "characters/enemies/enemy_controller_base.h"
#include "characters/hero/player_controller.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace pilot {
namespace {

using engine::LayerMask;
using engine::Physics;

constexpr int Directions = 16;
constexpr float SightRadius = 9.f;
constexpr float WalkingSpeed = 3.4f;
constexpr float ComfortableGap = 1.6f;
constexpr float HeroRadius = 0.35f;

float WorthOf(const core::FieldItemBase& item, const core::PlayerController& hero) {
    using enum core::FiledItemType;
    switch (item.ItemType()) {
        case Heal:
            return 12.f * (1.f - hero.Health() / hero.HealthMax());
        case BossCrate:
        case LevelScenarioGoal:
        case Titan:
            return 10.f;
        case Bomb:
        case Magnet:
            return 4.f;
        default:
            return 1.f;
    }
}

}  // namespace

Vector2 Steering::Choose() {
    Look();
    Vector2 best;
    float bestScore = -Danger({});
    for (int i = 0; i < Directions; ++i) {
        const Vector2 direction = engine::Rotated({1, 0}, 360.f * static_cast<float>(i) / Directions);
        if (IsBlocked(direction)) continue;
        const float steadiness = 0.15f * glm::dot(direction, _heading) - 0.16f;
        const float score = Gain(direction) - Danger(direction * WalkingSpeed) + steadiness;
        if (score > bestScore) {
            best = direction;
            bestScore = score;
        }
    }
    return _heading = best;
}

void Steering::Look() {
    const core::PlayerController& hero = *core::Core::Instance().Player();
    _hero = hero.Node().Position2D();
    _threats.clear();
    _lures.clear();

    const LayerMask seen = LayerMask::Named({"Enemy", "EnemyBullet", "Hazard", "FieldItem", "Gem"});
    std::array<engine::Collider*, 2048> buffer{};
    for (const engine::Collider* collider : Physics::FindInCircle(_hero, SightRadius, seen, buffer)) {
        const SceneObject& node = collider->Node();
        const engine::Bounds bounds = collider->WorldBounds();
        if (const auto item = node.Get<core::FieldItemBase>()) {
            _lures.push_back({bounds.Center, WorthOf(*item, hero)});
        } else if (node.Get<core::FieldItemCrate>()) {
            _lures.push_back({bounds.Center, 1.5f});
        } else if (const auto enemy = node.GetInParents<core::EnemyControllerBase>();
                   !enemy || !collider->IsTrigger()) {
            const Ref<engine::Body> body = collider->AttachedBody();
            _threats.push_back({bounds.Center, body ? body->Velocity() : Vector2(), bounds.Extents, enemy ? 4.f : 6.f});
            if (enemy) _lures.push_back({bounds.Center, 0.02f});  // stay within shooting range of stragglers
        }
    }
}

float Steering::Danger(Vector2 velocity) const {
    float danger = 0.f;
    for (const Threat& threat : _threats) {
        float gap = ComfortableGap;
        for (const float seconds : {0.2f, 0.45f, 0.7f}) {
            const Vector2 apart = glm::abs(threat.Position - _hero + (threat.Velocity - velocity) * seconds);
            gap = std::min(gap, engine::Length(glm::max(apart - threat.Extents, 0.f)));
        }
        const float closeness = 1.f - gap / ComfortableGap;
        danger += threat.Weight * closeness * closeness;
    }
    return danger;
}

// The best single lure counts, since a sum would leave the hero standing between two.
float Steering::Gain(Vector2 direction) const {
    float gain = 0.f;
    for (const Lure& lure : _lures) {
        const Vector2 way = lure.Position - _hero;
        gain = std::max(gain,
                        lure.Worth * glm::dot(direction, engine::Normalized(way)) * 5.f / (3.f + engine::Length(way)));
    }
    return gain;
}

bool Steering::IsBlocked(Vector2 direction) const {
    return Physics::AnyInCircle(_hero + direction * 0.7f, HeroRadius, LayerMask::Named({"LevelObjects", "Fence"}));
}

}  // namespace pilot
