/*
 * Runs one pooled enemy from Play to its death. Play resets health and speed, physics steps push
 * the enemy along while it has health, and Hit takes off damage, applies a push and shows an
 * effect. The hit that brings health to zero or below also rolls for loot, arranges the return to
 * the pool and reports the death, first by global event and then through OnDie.
 */
#include "idle/scene/idle_enemy_controller.h"

#include <array>

#include "characters/base/fx/character_die_fx.h"
#include "engine/animation/state_graph.h"
#include "engine/core/global_random.h"
#include "engine/core/register.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "frame/engine/pooling_manager.h"
#include "frame/events/global_event_manager.h"
#include "frame/utils/collection_extensions.h"
#include "frame/utils/ui_utils.h"
#include "idle/scene/idle_enemy_loot_fx.h"
#include "idle/scene/idle_scene_events.h"

namespace idle {

using engine::GlobalRandom;

ENGINE_REGISTER(IdleEnemyController)

namespace {

/// The kinds of loot, each as often as it is likely.
constexpr std::array LootTypeProbs{'1', '1', '1', '1', '2', '2', '3'};

}  // namespace

void IdleEnemyController::Play(Ref<pooling::PoolingManager> poolingManager, Ref<SceneObject> lootFxTarget,
                               Ref<engine::Camera> camera) {
    _speed = GlobalRandom::Range(_speedMin, _speedMax);
    _health = _maxHealth;
    _rigidBody->SetEnabled(true);
    _animator->SetTrigger("Walk");
    _poolingManager = poolingManager;
    _lootFxTarget = lootFxTarget;
    _camera = camera;
}

void IdleEnemyController::OnFixedUpdate() {
    // A dying enemy gets no more walking force while its death animation plays.
    if (_health > 0.f)
        _rigidBody->AddForce({-_speed, GlobalRandom::Range(-_randomVerticalSpeed, _randomVerticalSpeed)});
}

void IdleEnemyController::Hit(float damage) {
    _health -= damage;
    const bool survives = _health > 0.f;
    _animator->SetTrigger(survives ? "Hit" : "Die");
    _rigidBody->AddForce({survives ? _pushForceOnHit : _pushForceOnDie, 0.f});
    ShowHitFx(survives);
    if (survives) return;

    ShowLoot();
    ReturnToCache(_dieAnimationDuration);
    events::GlobalEventManager::Publish(events::IdleEnemyDieEvent{this});
    OnDie(*this);
}

void IdleEnemyController::ShowHitFx(bool small) {
    // Both axes are drawn on their own, so the effects fill a square and not a disc.
    const auto scatter = [this] { return GlobalRandom::Range(-_hitFxRandomRadius, _hitFxRandomRadius); };
    const Vector3 position = _hitFxLocator->Position() + Vector3{scatter(), scatter(), 0.f};
    // With a drawn scale of 1, a hit that is survived shows at 0.5 and the deadly one at 1.
    const float scale = GlobalRandom::Range(_hitFxScaleMin, _hitFxScaleMax) * (small ? 0.5f : 1.f);
    _poolingManager->Take<core::CharacterDieFx>("Idle/HitFx")->Initialize(position, scale, _hitFxColor);
}

void IdleEnemyController::ShowLoot() {
    // A probability of 0.3 lets about three deaths in ten go on to leave loot.
    if (GlobalRandom::Value() > _lootProbability) return;
    const Vector3 from = utils::UIUtils::WorldToUIPosition(_hitFxLocator->Position(), _camera);
    // The integer draw leaves out its upper bound, hence the + 1: limits of 1 and 3 give one to
    // three pieces.
    for (int pieces = GlobalRandom::Range(_lootCountMin, _lootCountMax + 1); pieces > 0; --pieces) {
        // The drawn character completes the pool key: '1' gives Idle/EnemyLootFx1 and holds four
        // of the seven entries.
        const std::string key = std::string("Idle/EnemyLootFx") + utils::ListExtensions::GetRandomItem(LootTypeProbs);
        _poolingManager->Take<IdleEnemyLootFx>(key)->Play(from, _lootFxTarget).Forget();
    }
}

}  // namespace idle
