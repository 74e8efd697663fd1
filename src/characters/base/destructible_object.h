/*
 * A prop built on the common character life, with its numbers and reactions taken from template
 * fields. The base class handles damage and health, then calls `OnHit` for a hit that leaves
 * health or `Die` for one that does not, so a single hit never runs both lists.
 */
#pragma once

#include "characters/base/character_controller_base.h"
#include "engine/core/callback_list.h"

namespace core {

/// A breakable prop that is part of a level's map. Its template's callbacks decide what breaking means.
class DestructibleObject final : public CharacterControllerBase {
public:
    float HealthMax() const override { return _healthMax; }
    float Defence() const override { return _defence; }
    float Speed() const override { return 0.f; }

    void OnCreated() override;

private:
    Task<> InitializeInternal(EnemySpawnData spawnData) override;
    void Die(float, bool) override { _onDie.Invoke(); }
    void OnHit(float val, Ref<CharacterControllerBase> damageDealer, DamageType damageType) override;

    // Must be set above 0 in the template, because a character with no health counts as dead.
    float _healthMax = 0.f;
    float _defence = 0.f;
    Vector2 _hitEffectHorizontalRange{-1, 1};
    Vector2 _hitEffectVerticalRange{-1, 1};
    engine::CallbackList _onInstantiate, _onInitialize, _onDie, _onHit;

    ENGINE_FIELDS(DestructibleObject, CharacterControllerBase, _healthMax, _defence, _hitEffectHorizontalRange,
                  _hitEffectVerticalRange, _onInstantiate, _onInitialize, _onDie, _onHit)
};

}  // namespace core
