#pragma once

#include <array>

#include "characters/base/character_controller_base.h"
#include "characters/base/hand_gun.h"
#include "characters/base/skill_owner.h"
#include "frame/events/common_events.h"

namespace engine {
class Collider;
}
namespace ui {
class HeroBubbleUI;
}

namespace core {

class Invulnerability;
class Magnet;
class PlayerBag;
class Skills;

/// The hero in a level. The player steers it, its skills fight on their own, and its health, defence and speed are the
/// level's player stats.
class PlayerController : public CharacterControllerBase, public IFireShoot, public IFireAttack {
public:
    using HitListener = Callback<DamageType, Ref<CharacterControllerBase>, float>;
    /// Is given the health and its share of the maximum.
    using HealthListener = Callback<float, float>;

    float HealthMax() const override;
    float Defence() const override;
    float Speed() const override;
    Vector3 ShootPosition() const override;
    /// Ignored during a swap with the Titan. A hero who is out of play can be healed but not hurt.
    void SetHealth(float value) override;
    bool HasInvulnerability() const override { return static_cast<bool>(_invulnerability); }

    void MyFixedUpdate() override;
    void MyUpdate() override;
    virtual void OnEvent(const events::PlayerStatFloatChangedCoreEvent& e);
    void FireAttack(Vector3 target, Callback<> onCallback) override;
    void FireShoot(Vector3 direct, bool lastAmmo) override;
    void AnimateAttack() { Animator().SetShoot(); }
    /// Faces the target, and keeps to that side for a second wherever the hero walks.
    void TurnToTarget(Vector3 target);

    void AddOnHitListener(HitListener listener) { _onHitAction.Add(std::move(listener)); }
    void RemoveOnHitListener(const Object* owner) { _onHitAction.Remove(owner); }
    void AddOnHealthChangedListener(HealthListener listener) { _onHealthChanged.Add(std::move(listener)); }
    void RemoveOnHealthChangedListener(const Object* owner) { _onHealthChanged.Remove(owner); }

    /// A deactivated hero stays in the scene without body, skills, health bar or name.
    bool Deactivated() const { return _deactivated; }
    void SetDeactivated(bool value);
    /// Keeps the stick from overriding a push for that many seconds.
    void BlockInput(float time) { _inputBlockedTime = Clock::Now() + time; }
    /// The revive: full health and a fresh shield.
    void Recover();
    void CreateInvulnerability();

    /// Empty before the first `Initialize`.
    Ref<core::Skills> Skills() const;
    const Ref<Magnet>& InternalMagnet() const { return _internalMagnet; }
    const Ref<PlayerBag>& Bag() const { return _bag; }

    void DisposePlayer() { Dispose(); }
    void Dispose() override;
    std::vector<std::string> TemplateFaults() const override;
    void OnDisabled() override;

protected:
    Task<> InitializeInternal(EnemySpawnData spawnData) override;
    /// These two run in the first life only.
    virtual Task<> InitializeInternalBehaviours();
    virtual Task<> InitializeSkills();
    void Die(float val, bool isSilent) override;
    void OnHit(float val, Ref<CharacterControllerBase> damageDealer, DamageType damageType) override;

    Task<> CreateMagnet(std::string key);

private:
    void PresentAttack(Vector3 target);
    void EndInvulnerability();

    bool _isNeedAutoRotate = false;
    float dieAnimDuration = 1.f;
    float attackAnimDuration = 0.2f;  // until a melee blow lands
    Ref<ui::HeroBubbleUI> _heroBubble;
    Ref<engine::Collider> _playerCollider;
    Ref<ui::SpriteAnimator> _shootVfx;
    Ref<SceneObject> _handGunControl;
    std::array<int, 2> _handGunAgles{-50, 50};
    float _shootFxScaleMin = 4.f;
    float _shootFxScaleMax = 6.f;
    Ref<PlayerBag> _bag;

    HandGun _handGun;
    Callback<> _onAttackCallback;
    Vector2 _moveSpeed{0, 0};
    Signal<DamageType, Ref<CharacterControllerBase>, float> _onHitAction;
    Signal<float, float> _onHealthChanged;
    Ref<Invulnerability> _invulnerability;
    float _inputBlockedTime = -engine::Infinity;
    float _rotationToDirectionLocked = 0.f;
    Ref<Magnet> _internalMagnet;
    Owned<core::Skills> _skills;
    bool _deactivated = false;

    ENGINE_FIELDS(PlayerController, CharacterControllerBase, _isNeedAutoRotate, dieAnimDuration, attackAnimDuration,
                  _heroBubble, _playerCollider, _shootVfx, _handGunControl, _handGunAgles, _shootFxScaleMin,
                  _shootFxScaleMax, _bag)
};

}  // namespace core
