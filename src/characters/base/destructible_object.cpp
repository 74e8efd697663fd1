/*
 * Forwards the prop's life events to the callback lists of its template, and adds a damage number
 * to each hit it survives.
 */
#include "characters/base/destructible_object.h"

#include "battle/core.h"
#include "engine/core/register.h"

namespace core {

ENGINE_REGISTER(DestructibleObject)

void DestructibleObject::OnCreated() {
    CharacterControllerBase::OnCreated();
    // Passing `this` ties the subscription to the prop as its owner.
    Core::OnBattleStart({this, [this](Core&) { _onInstantiate.Invoke(); }});
}

Task<> DestructibleObject::InitializeInternal(EnemySpawnData) {
    _onInitialize.Invoke();
    return {};
}

void DestructibleObject::OnHit(float val, Ref<CharacterControllerBase>, DamageType) {
    _onHit.Invoke();
    ShowAccumulatedDamage(val, _hitEffectHorizontalRange, _hitEffectVerticalRange);
}

}  // namespace core
