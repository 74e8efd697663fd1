#pragma once

#include <optional>

#include "battle/managers/enemy_node.h"
#include "battle/managers/enemy_target_manager.h"
#include "battle/spawning/teleport_mode.h"
#include "characters/base/character_controller_base.h"
#include "characters/enemies/contact_damage_base.h"
#include "characters/enemies/enemy_death_behaviour_base.h"
#include "characters/enemy_type.h"
#include "engine/core/ordered_map.h"

namespace engine {
class SortingGroup;
}

namespace core {

class EnemyReuseByVisible;
enum class BossCrateType : int;
enum class FiledItemType : int;

enum class OnHitBounceType : int { Normal, Small };
ENGINE_ENUM(OnHitBounceType, Normal, Small)

/// What all enemies share: stats scaled by the level's difficulty, a target, damage by touch, sliding along obstacles,
/// being slowed down, flinching, and a death with loot. How one moves and attacks is up to its class.
class EnemyControllerBase : public CharacterControllerBase,
                            public ContactDamageBase::IListener,
                            public engine::IContactListener {
public:
    /// Each slot is one weighted draw.
    using Loot = std::vector<OrderedMap<FiledItemType, float>>;

    float HealthMax() const override { return static_cast<float>(_maxHealth); }
    float Defence() const override { return static_cast<float>(_defence); }
    /// The force to move with. It grows with the body's mass, so the top speed is `_speed` / (10 * drag).
    float Speed() const override;
    /// Sets health and its maximum alike, with none of the effects of a hit or a heal.
    void OverrideHealth(int health);
    /// More loot, for this life only.
    void SetAdditionalFieldItemsOnDie(Loot loot) { _additionalFieldItemsOnDie = std::move(loot); }

    void MyFixedUpdate() override;
    void MyUpdate() override;
    /// Bends a move so that it runs along whatever the body is pressed against.
    Vector3 FixMoveDirection(Vector3 direction) const;
    /// Pushes the body with that force, bent by `FixMoveDirection`, during the next physics step.
    void AddMoveForce(Vector3 force);
    EnemyTargetManager::Target& Target() { return _target.value(); }
    /// Not normalised. An elite's points away from a Titan that scares it.
    Vector3 DirectionToTarget() { return Target().GetDirection(Type, Position()); }

    /// Ignored while an earlier slow-down lasts.
    void SlowDown(float speedMultiplier, float duration) override;
    bool IsSlowedDown() const { return _isSlowedDown; }
    bool IsShootingWhenSlowedDown() const { return _isShootingWhenSlowedDown; }
    float MassWhenStay() const { return static_cast<float>(_massWhenStay); }
    float MassWhenMove() const { return static_cast<float>(_massWhenMove); }

    int ForceFieldDamage() const { return _forceFieldDamage; }
    float ForceFieldPush() const { return _forceFieldPush; }
    virtual bool CanDamageTitan() const { return false; }
    Ref<ContactDamageBase> ContactDamage() const { return _contactDamage; }
    const Ref<engine::Collider>& Collider() const { return _collider; }
    core::TeleportMode TeleportMode() const;
    const EnemySpawnData& SpawnData() const { return _spawnData; }

    void OnPlayerEnter(CharacterControllerBase& /*character*/) override {}
    void OnPlayerStay(CharacterControllerBase& character) final;
    void OnPlayerExit(CharacterControllerBase& /*character*/) override {}
    void OnContactStayed(const engine::Contact& contact) override;

    std::vector<std::string> TemplateFaults() const override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// The name of the enemy's template.
    std::string ID;
    EnemyType Type = EnemyType::Common;
    /// The enemy's places in the lists of `EnemiesManager`, which sets them.
    EnemyNode GlobalNode, LocalNode;

protected:
    Task<> InitializeInternal(EnemySpawnData spawnData) override;
    void Die(float val, bool isSilent) override;
    void OnHit(float val, Ref<CharacterControllerBase> damageDealer, DamageType damageType) override;
    void OnReturnToCache() override;
    virtual void RemoveSlowDown();

    bool IsTarget(const CharacterControllerBase& character);

    Loot _fieldItemsOnDie;
    float _forceFieldRadius = 0.5f;
    float _forceFieldDamageBase = 10.f;
    float _forceFieldPush = 0.f;
    CooldownTimer _forceFieldCooldown;
    Ref<engine::Renderer> _rendererForReuseByVisible;
    int _healthMaxBase = 0;
    int _defenceBase = 0;
    float _speed = 0.f;
    core::TeleportMode _teleportModeDefault = core::TeleportMode::Around;
    int _massWhenStay = 0;
    int _massWhenMove = 0;
    int _massWhenSlowedDown = 200;
    bool _bounceOnHit = true;
    float _onHitBlinkAmount = 0.8f;
    OnHitBounceType _onHitBounceType = OnHitBounceType::Normal;
    float dieAnimDuration = 0.f;  // from the death to the loot
    std::string _slowDownFxName;
    bool _isShootingWhenSlowedDown = false;
    float _damageTextRandomRadius = 0.4f;
    float _damageTextStartY = 0.8f;
    Ref<engine::Collider> _collider;
    std::unique_ptr<EnemyDeathBehaviourBase> _afterDeathBehaviour;
    float _dieEffectScale = 1.f;
    Color _dieEffectColor = Color::Black;
    float _slowDownMultiplier = 1.f;  // how strongly slow-downs act on this enemy
    float _slowDownDurationMultiplier = 1.f;
    bool _dontCache = false;

    Loot _additionalFieldItemsOnDie;

private:
    core::TeleportMode ChooseTeleportMode() const;
    void TryAddSlowedDownView();
    void RemoveSlowedDownView();
    void ShowDamageNumber(float val) const;
    void StartHitFx();
    void UpdateHitFx();
    void EndHitFx();
    void SetBlink(float amount);
    void AfterDeath();
    void DropLoot();
    void SpawnItem(FiledItemType type, Vector3 position);
    void ReserveBossCrates();
    BossCrateType NextBossCrateType();

    EnemySpawnData _spawnData;
    std::optional<EnemyTargetManager::Target> _target;
    Ref<ContactDamageCircle> _contactDamage;
    Ref<EnemyReuseByVisible> _reuseByVisible;
    int _defence = 0;
    int _forceFieldDamage = 0;
    int _maxHealth = 0;
    float _initialMass = 1.f;

    std::vector<BossCrateType> _bossCrateTypes;  // reserved at the spawn, so that their order is that of the spawns
    std::size_t _currentBossCrateTypeIndex = 0;

    bool _isSlowedDown = false;
    float _slowDownExpireTime = 0.f;
    float _slowedDownSpeed = 0.f;
    Ref<pooling::ReusableObject> _slowedDownView;
    Ref<engine::SortingGroup> _sortingGroup;

    Vector3 _obstaclesNormal{0.f};  // the summed contact normals, and in z their count
    bool _canResetObstaclesNormal = false;

    Vector3 _scaleDefault{1.f};
    bool _isPlayingHitFx = false;
    float _bounceFxStart = 0.f;
    float _colorBrightness = 0.f;

    ENGINE_FIELDS(EnemyControllerBase, CharacterControllerBase, ID, Type, _fieldItemsOnDie, _forceFieldRadius,
                  _forceFieldDamageBase, _forceFieldPush, _forceFieldCooldown, _rendererForReuseByVisible,
                  _healthMaxBase, _defenceBase, _speed, _teleportModeDefault, _massWhenStay, _massWhenMove,
                  _massWhenSlowedDown, _bounceOnHit, _onHitBlinkAmount, _onHitBounceType, dieAnimDuration,
                  _slowDownFxName, _isShootingWhenSlowedDown, _damageTextRandomRadius, _damageTextStartY, _collider,
                  _afterDeathBehaviour, _dieEffectScale, _dieEffectColor, _slowDownMultiplier,
                  _slowDownDurationMultiplier, _dontCache)
};

}  // namespace core
