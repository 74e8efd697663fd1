#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/spawning/enemy_spawn_data.h"
#include "battle/utils/cooldown_timer.h"
#include "characters/base/character_view.h"
#include "frame/engine/reusable_object.h"
#include "frame/prelude.h"
#include "scenarios/scenario_services.h"

namespace engine {
class Body;
class Image;
class Renderer;
class SpriteRenderer;
}  // namespace engine

namespace core {

class OverrideSkeletonBoneTransform;

struct CharactersHelper final {
    /// Never less than the level's minimum damage, however high the defence.
    static float CalculateReceivedDamage(float baseDamage, float defence, bool ignoreDefence);
};

/// A wound that hurts at every bleed tick until its time is up.
class BleedEffect final {
public:
    BleedEffect(float damage, float duration) : Damage(damage), _expireTime(Clock::Now() + duration) {}

    bool IsExpired() const { return Clock::Now() >= _expireTime; }

    float Damage;

private:
    float _expireTime;
};

/// Whatever in a level has health and can be hit. A pooled character lives many lives, each begun by `Initialize`, so
/// whoever remembers one keeps its `UniqueId` too. The frame does not call it: its manager does, through `MyUpdate`
/// and `MyFixedUpdate`.
class CharacterControllerBase : public pooling::ReusableObject, public level_scenarios::ILevelScenarioActor {
public:
    enum class DamageType : int { Unknown, Melee };

    /// Begins a life: a new id, the class's own set-up, full health and a place among the scenario's actors.
    Task<> Initialize(EnemySpawnData spawnData = {});
    virtual void MyFixedUpdate();
    virtual void MyUpdate();

    virtual float HealthMax() const = 0;
    virtual float Defence() const = 0;
    virtual float Speed() const = 0;
    /// Negative after a hit that took more than was left.
    virtual float Health() const { return _health; }
    virtual void SetHealth(float value);
    virtual bool HasInvulnerability() const { return false; }
    bool IsDead() const { return Health() <= 0.f; }

    /// The one road of all damage; gives the health that it took. A killing hit may pool the character at once.
    float Hit(float val, Ref<CharacterControllerBase> damageDealer = {}, DamageType damageType = DamageType::Unknown,
              bool isSilent = false, bool hasBleed = false, float bleedDamage = 0.f, float bleedDuration = 0.f,
              bool ignoreDefence = false);
    void Heal(float hpAmount);
    /// A death without number or splash. It does nothing to the dead.
    void InstantKill();
    virtual void SlowDown(float /*speedMultiplier*/, float /*duration*/) {}
    bool InstantKillOnRecover() const { return _instantKillOnRecover; }

    Vector3 Position() const { return Node().Position(); }
    void SetPosition(Vector3 position) { Node().SetPosition(position); }
    virtual Vector3 ShootPosition() const { return Position(); }
    /// May be empty.
    const Ref<engine::Body>& Rigidbody() const { return _rigidbody; }
    /// The body's last velocity that was not zero.
    Vector2 LookDirection() const { return _lookDirection; }
    void SetLookDirection(Vector2 direction) { _lookDirection = direction; }
    /// Turns the picture to one side.
    void SetLookDirection(bool right);
    /// Turns the picture by the sign of `dx`, and leaves it alone for 0.
    void FaceAlong(float dx);
    bool FacesLeft() const;
    void AutoFlipAction();

    const Ref<SceneObject>& Visual() const { return _visual; }
    bool VisualMirror() const { return _visualMirror; }
    const Ref<SceneObject>& FlipContainer() const { return _flipContainer; }
    const Ref<OverrideSkeletonBoneTransform>& ShadowTransform() const { return _shadowTransform; }
    /// Null for a character that never turns.
    ICharacterVisualFlipController* FlipController() const { return _flipController.get(); }
    /// Does nothing for a character whose template names no animator.
    ICharacterAnimator& Animator() const;
    bool HasHealthBar() const { return static_cast<bool>(_healthBar); }
    void ShowHealthBar();
    void HideHealthBar();

    const std::string& Name() const final { return _activeActorId; }
    const std::string& ActorId() const { return _activeActorId; }
    const std::string& TemplateActorId() const { return _actorId; }
    /// An empty name takes the character out of the scenario's actors.
    void SetActorId(std::string value);
    /// Registers under the template's name again.
    void ResetActorId();
    int UniqueId() const { return _lifeId; }
    void SetUniqueId() { _lifeId = _uniqueId++; }

    /// What is wrong with the template, for the content checker. Overrides add to their base's list.
    virtual std::vector<std::string> TemplateFaults() const;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// Told once, as health reaches 0, and then cleared.
    Signal<> OnDeath;
    /// Kept up to date only for a character with a health bar.
    float HealthPercent = 0.f;
    /// Null when the template names no renderer to flash.
    std::unique_ptr<ICharacterBlinkController> ColorController;

protected:
    virtual Task<> InitializeInternal(EnemySpawnData spawnData) = 0;
    /// `val` is the killing damage after defence.
    virtual void Die(float val, bool isSilent) = 0;
    virtual void OnHeal() {}
    /// After a hit that did not kill.
    virtual void OnHit(float /*val*/, Ref<CharacterControllerBase> /*damageDealer*/, DamageType /*damageType*/) {}
    /// Ends a life. Classes that pool their characters call it before they return one.
    virtual void OnReturnToCache();

    /// Makes a helper that stays on the character for good. Logs an error and gives nothing when it cannot.
    template <class T>
    Ref<T> CreateInternalBehaviour(std::string_view key) {
        return CreateBehaviour(key, [](const SceneObject& node) -> Ref<Component> { return node.Get<T>(); })
            .template As<T>();
    }
    /// The same for a pooled helper, which goes back to its pool with the character.
    template <class T>
    Ref<T> AddInternalBehaviour(std::string_view key) {
        return AddBehaviour(key, [](const SceneObject& node) -> Ref<Component> { return node.Get<T>(); })
            .template As<T>();
    }
    template <class T>
    void RemoveInternalBehaviour(Ref<T>& internalBehaviour) {
        RemoveBehaviour(std::exchange(internalBehaviour, nullptr));
    }

    /// Calls back after that much game time, or at once for none.
    static void RunAfter(float seconds, Callback<> callback);
    /// Shows a damage number of the kind that the player's side and the scenery use.
    static void ShowDamageText(Vector3 position, float damage);
    /// Sums rapid hits into one such number, shown at a random offset within the two ranges.
    void ShowAccumulatedDamage(float val, Vector2 horizontalRange, Vector2 verticalRange);
    /// The number and the splash of a hit on the hero or an ally; rapid hits show only the first.
    void ShowWound(float val);

    std::string _actorId;
    Ref<engine::Image> _healthBar;
    Ref<SceneObject> _healthBarView;
    Ref<ICharacterAnimator> CharacterAnimator;
    Ref<SceneObject> _visual;
    Ref<engine::SpriteRenderer> _visualSprite;
    Ref<engine::Renderer> _visualSkeleton;
    Ref<SceneObject> _flipContainer;
    bool _visualMirror = false;
    Ref<OverrideSkeletonBoneTransform> _shadowTransform;
    Ref<engine::Body> _rigidbody;
    bool _instantKillOnRecover = false;
    CharacterVisualFlipType _visualFlipType = CharacterVisualFlipType::Scale;
    CharacterVisualType _visualType = CharacterVisualType::Sprite;
    bool _showDefenceFx = true;
    float _defenceFxStartY = 0.8f;
    CooldownTimer _defenceFxCooldown;

    float _health = 0.f;
    float _lastDamageFxTime = -engine::Infinity;

private:
    using Finder = Ref<Component> (*)(const SceneObject&);

    Ref<Component> CreateBehaviour(std::string_view key, Finder find);
    Ref<Component> AddBehaviour(std::string_view key, Finder find);
    void RemoveBehaviour(Ref<pooling::ReusableObject> behaviour);
    void SetupInternalBehaviour(const Component& component);
    void RegisterActor();
    void UnregisterActor();
    void ShowDefenceIcon();
    void AddBleed(float damage, float duration);
    void UpdateBleed();

    static inline int _uniqueId = 0;

    std::string _activeActorId;
    Vector2 _lookDirection{1, 0};
    std::unique_ptr<ICharacterVisualFlipController> _flipController;
    std::vector<Ref<pooling::ReusableObject>> _internalBehaviours;
    std::vector<BleedEffect> _bleedEffects;
    CooldownTimer _bleedCooldown;
    float _hitAccumulator = 0.f;
    int _lifeId = 0;
    bool _initialized = false;
    bool _isRegistered = false;

    ENGINE_FIELDS(CharacterControllerBase, pooling::ReusableObject, _actorId, _healthBar, _healthBarView,
                  CharacterAnimator, _visual, _visualSprite, _visualSkeleton, _flipContainer, _visualMirror,
                  _shadowTransform, _rigidbody, _instantKillOnRecover, _visualFlipType, _visualType, _showDefenceFx,
                  _defenceFxStartY, _defenceFxCooldown)
};

}  // namespace core
