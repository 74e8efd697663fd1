/*
 * Drives one hero's fire from two timers. The reload timer fills the ammo with a new volley, and
 * the shoot timer spends it, at most one shot per physics step, each published with its damage.
 * StartFastReload replaces the reload time for a while and then puts back the limits that
 * Initialize saved.
 */
#include "idle/scene/idle_hero_view.h"

#include "characters/base/character_view.h"
#include "engine/core/global_random.h"
#include "engine/core/register.h"
#include "frame/events/global_event_manager.h"
#include "idle/scene/idle_scene_events.h"
#include "lobby/lobby_core.h"
#include "ui/effects/sprite_animator.h"

namespace idle {

using engine::GlobalRandom;

ENGINE_REGISTER(IdleHeroView)

void IdleHeroView::Initialize(configs::HeroId heroId) {
    _heroId = heroId;
    _reloadCooldown.Initialize();
    _defaultCooldownMin = _reloadCooldown.CooldownMin();
    _defaultCooldownMax = _reloadCooldown.CooldownMax();
}

void IdleHeroView::OnFixedUpdate() {
    if (_reloadCooldown.IsCool()) {
        _reloadCooldown.OnAction();
        // Replaces what is left of the last volley and does not add to it.
        LoadVolley();
    }
    if (_currentAmmo > 0 && _shootCooldown.IsCool()) {
        --_currentAmmo;
        _shootCooldown.OnAction();
        Shoot();
    }
}

void IdleHeroView::LoadVolley() {
    // Limits of 2 and 4 make this Range(2, 5), which draws 2, 3 or 4.
    _currentAmmo = GlobalRandom::Range(_shotsCountInVolleyMin, _shotsCountInVolleyMax + 1);
}

void IdleHeroView::Shoot() {
    _animator->SetShoot();
    if (_shootVfx) {
        _shootVfx->SwitchAnimation("ShootFx");
        _shootVfx->Node().SetLocalAngle(GlobalRandom::Range(0.f, 360.f));
        const float scale = GlobalRandom::Range(_shootFxScaleMin, _shootFxScaleMax);
        _shootVfx->Node().SetLocalScale({scale, scale, 1.f});
    }
    events::GlobalEventManager::Publish(events::IdleHeroShootEvent{_damage});
}

Task<> IdleHeroView::StartFastReload() {
    _reloadCooldown.SetCooldown(_fastReloadCooldown, _fastReloadCooldown);
    // A full volley is ready at once, without waiting for the reload timer.
    _currentAmmo = _shotsCountInVolleyMax;
    co_await engine::Delay(_fastReloadDuration, lobby::LobbyCore::Cts());
    _reloadCooldown.SetCooldown(_defaultCooldownMin, _defaultCooldownMax);
    LoadVolley();
}

}  // namespace idle
