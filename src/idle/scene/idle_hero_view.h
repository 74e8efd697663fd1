#pragma once

#include "battle/utils/cooldown_timer.h"
#include "frame/configs/hero_id.h"
#include "frame/prelude.h"

namespace core {
class ICharacterAnimator;
}
namespace ui {
class SpriteAnimator;
}

namespace idle {

/// A hero on the vehicle, who fires volleys. A shot is only announced: the scene decides whom it hits.
class IdleHeroView final : public Component {
public:
    void Initialize(configs::HeroId heroId);
    configs::HeroId HeroId() const { return _heroId; }
    /// Fires volley upon volley for a while.
    Task<> StartFastReload();

    void OnFixedUpdate() override;

private:
    void LoadVolley();
    void Shoot();

    Ref<ui::SpriteAnimator> _shootVfx;  // optional
    float _shootFxScaleMin = 4.f;
    float _shootFxScaleMax = 6.f;
    Ref<core::ICharacterAnimator> _animator;
    float _damage = 0.f;
    core::RandomCooldownTimer _reloadCooldown;  // from the start of one volley to the start of the next
    core::RandomCooldownTimer _shootCooldown;
    int _shotsCountInVolleyMin = 1;
    int _shotsCountInVolleyMax = 1;
    float _fastReloadCooldown = 0.f;
    float _fastReloadDuration = 0.f;

    configs::HeroId _heroId{};
    int _currentAmmo = 0;
    float _defaultCooldownMin = 0.f;
    float _defaultCooldownMax = 0.f;
    ENGINE_FIELDS(IdleHeroView, Component, _shootVfx, _shootFxScaleMin, _shootFxScaleMax, _animator, _damage,
                  _reloadCooldown, _shootCooldown, _shotsCountInVolleyMin, _shotsCountInVolleyMax, _fastReloadCooldown,
                  _fastReloadDuration)
};

}  // namespace idle
