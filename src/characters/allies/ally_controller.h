/*
 * Declares the ally that behaviours steer and arm. They work on it through TargetPosition,
 * MoveToTarget and the getters, and it calls them back from its updates and when it needs a
 * target. Subclasses change how it moves by overriding CalculateTargetVelocity, whose result the
 * fixed step applies to the body. Settings come first among the fields and runtime state last.
 */
#pragma once

#include <array>
#include <typeindex>

#include "characters/allies/i_ally_behaviour.h"
#include "characters/base/character_controller_base.h"
#include "characters/base/hand_gun.h"
#include "characters/base/skill_owner.h"
#include "engine/core/callback_list.h"
#include "ui/sound/sound_id.h"

namespace ui {
class HeroBubbleUI;
}

namespace core {

class BulletDamageConfig;
class BulletStraight;

/// A friendly soldier, built into a level's scene. It only steers and shoots: its behaviours say where to and at whom.
/// A dead one stays where it fell.
class AllyController : public CharacterControllerBase, public IFireShoot {
public:
    float HealthMax() const override { return _healthMax; }
    float Defence() const override { return _defence; }
    float Speed() const override { return _speed; }
    bool HasInvulnerability() const override { return _hasInvulnerability; }
    float ShootRadius() const { return _shootRadius; }

    /// Takes the place of an attached behaviour of exactly the same class.
    void AddBehaviour(std::unique_ptr<IAllyBehaviour> behaviour);
    // Finalizes the behaviour before destroying it, and does nothing if none of that class is
    // attached.
    void RemoveBehaviour(std::type_index type);
    template <class T>
    void RemoveBehaviour() {
        RemoveBehaviour(typeid(T));
    }

    // Reloads and shoots as far as the cooldowns allow, so extra calls do not speed up the fire.
    void UpdateWeapon();
    void FireShoot(Vector3 direct, bool lastAmmo) override;

    void MyFixedUpdate() override;
    void MyUpdate() override;
    std::vector<std::string> TemplateFaults() const override;
    /// Starts over with the template's behaviours.
    void OnEnabled() override;
    void OnDisabled() override;

    // Read only while MoveToTarget is above 0; of several writers in a step the last one counts.
    Vector3 TargetPosition{0.f};
    /// How many behaviours want the ally to steer towards `TargetPosition`.
    int MoveToTarget = 0;

protected:
    // Both parts are applied together, so an angular velocity left at 0 stops the body from
    // turning.
    struct Motion {
        Vector2 Velocity{0.f};
        float AngularVelocity = 0.f;
    };

    virtual Motion CalculateTargetVelocity();

    Task<> InitializeInternal(EnemySpawnData spawnData) override;
    // Overrides should call this one, as it ends the spin, sets the death animation and invokes
    // _onDie.
    void Die(float val, bool isSilent) override;
    void OnHit(float val, Ref<CharacterControllerBase> damageDealer, DamageType damageType) override;

private:
    using Behaviours = std::vector<std::unique_ptr<IAllyBehaviour>>;

    // Guards both updates, so the dead and the switched off neither move nor shoot.
    bool IsInPlay() const { return !IsDead() && Node().IsActiveInHierarchy(); }
    Behaviours::iterator FindBehaviour(std::type_index type);
    void VisitBehaviours(void (IAllyBehaviour::*operation)(AllyController&));
    void TryToReload();
    void TryToShoot();
    void SelectTarget();
    Vector3 CalculateShootDirection(Vector3 position) const;
    void Shoot(Vector3 direction);

    Ref<ui::HeroBubbleUI> _heroBubble;
    float _healthMax = 0.f;
    float _defence = 0.f;
    float _speed = 0.f;
    bool _hasInvulnerability = false;
    bool _isNeedAutoRotate = false;  // never turns to a shot
    std::array<int, 2> _handGunLimits{-50, 50};
    Ref<SceneObject> _handGunControl;
    Ref<ui::SpriteAnimator> _shootVfx;
    float _shootFxScaleMin = 4.f;
    float _shootFxScaleMax = 6.f;
    CooldownTimer _reloadCooldown;
    // What each refill sets the ammo to, whatever was left.
    int _maxAmmo = 0;
    CooldownTimer _shotCooldown;
    // Behaviours read it through ShootRadius; the gun itself does not check the distance to its
    // target.
    float _shootRadius = 7.f;
    sound::SoundId _shootSoundId = sound::SoundId::None;
    Ref<BulletStraight> _bullet;
    // Also sets how far ahead of a moving target the ally aims.
    float _bulletSpeed = 0.f;
    float _bulletDuration = 0.f;
    std::shared_ptr<const BulletDamageConfig> _damageConfig;
    bool _isReflectingFromScreenBounds = false;
    float _changeTargetCooldown = 0.75f;
    // Templates that are cloned in OnEnabled and never run themselves; empty entries are skipped.
    AllyBehaviourList _behaviours;
    engine::CallbackList _onHit;
    engine::CallbackList _onDie;

    // The order matters: the first behaviour to offer a target wins, while the last to write
    // TargetPosition does.
    Behaviours _activeBehaviours;
    HandGun _handGun;
    int _currentAmmo = 0;
    Ref<CharacterControllerBase> _currentTarget;
    // LongAgo makes the first shot choose a target at once.
    float _changeTargetTime = LongAgo;
    float _facesShotUntil = LongAgo;

    ENGINE_FIELDS(AllyController, CharacterControllerBase, _heroBubble, _healthMax, _defence, _speed,
                  _hasInvulnerability, _isNeedAutoRotate, _handGunLimits, _handGunControl, _shootVfx, _shootFxScaleMin,
                  _shootFxScaleMax, _reloadCooldown, _maxAmmo, _shotCooldown, _shootRadius, _shootSoundId, _bullet,
                  _bulletSpeed, _bulletDuration, _damageConfig, _isReflectingFromScreenBounds, _changeTargetCooldown,
                  _behaviours, _onHit, _onDie)
};

}  // namespace core
