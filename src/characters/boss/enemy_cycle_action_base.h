#pragma once

#include "characters/base/character_view.h"
#include "characters/boss/boss_behaviours.h"

// The entries of a boss's cycle. They only hold settings; the boss's states perform them. Times are in seconds.
namespace core {

class EnemyControllerBase;
class EnemyCycleConditionBase;
class MinionSpawner;

class EnemyCycleActionBase {
public:
    virtual ~EnemyCycleActionBase() = default;

    bool CheckConditions(EnemyControllerBase& root) const;
    /// How often in a row one pass over the cycle performs the action, both ends included.
    int MinAttempt() const { return _minAttempt; }
    int MaxAttempt() const { return _maxAttempt; }

private:
    std::vector<std::shared_ptr<const EnemyCycleConditionBase>> _conditions;
    int _minAttempt = 1;
    int _maxAttempt = 1;
    ENGINE_RECORD(EnemyCycleActionBase, _conditions, _minAttempt, _maxAttempt)
};

/// Skipped while the boss's idle cooldown runs.
struct IdleCycleAction final : EnemyCycleActionBase {
    float Duration = 1.f;
    ENGINE_FIELDS(IdleCycleAction, EnemyCycleActionBase, Duration)
};

struct WanderCycleAction final : EnemyCycleActionBase {
    float Duration = 0.f;
    ENGINE_FIELDS(WanderCycleAction, EnemyCycleActionBase, Duration)
};

struct WalkToPlayerCycleAction final : EnemyCycleActionBase {
    float Duration = 0.f;
    float MinDistanceToPlayer = 2.f;
    ENGINE_FIELDS(WalkToPlayerCycleAction, EnemyCycleActionBase, Duration, MinDistanceToPlayer)
};

/// Waits until the gun is ready and in range.
struct ShootCycleAction final : EnemyCycleActionBase {
    float Duration = 0.f;
    std::string GunId;
    CharacterAnimationState Animation = CharacterAnimationState::Attack;
    ENGINE_FIELDS(ShootCycleAction, EnemyCycleActionBase, Duration, GunId, Animation)
};

/// A charge. It waits for the boss's charge cooldown, and for the target to be farther than `DragTriggerMinDistance`.
struct DragCycleAction final : EnemyCycleActionBase {
    float FindDragDirectionStateDurationMin = 0.f;
    float FindDragDirectionStateDurationMax = 0.f;
    float LetPlayerEscapeDragStateDuration = 0.f;
    float DragSpeedFactor = 0.f;
    float DragDuration = 0.f;
    float AfterDragStayDuration = 0.f;
    float DragTriggerMinDistance = 0.f;
    bool ShootWhileDashing = false;
    std::string GunId;
    ENGINE_FIELDS(DragCycleAction, EnemyCycleActionBase, FindDragDirectionStateDurationMin,
                  FindDragDirectionStateDurationMax, LetPlayerEscapeDragStateDuration, DragSpeedFactor, DragDuration,
                  AfterDragStayDuration, DragTriggerMinDistance, ShootWhileDashing, GunId)
};

struct JumpCycleAction final : EnemyCycleActionBase {
    enum class Mode : int { Jump, SuperJump };
    ENGINE_NESTED_ENUM(Mode, Jump, SuperJump)

    Mode JumpMode = Mode::Jump;
    float PrepareDuration = 1.f;  // of a super jump only
    float DelayBeforeAiming = 1.f;
    float AimingDuration = 1.f;
    float DamageRadius = 2.f;
    float DamageFactor = 3.f;  // times the boss's contact damage
    float PushForce = 50000.f;
    ENGINE_FIELDS(JumpCycleAction, EnemyCycleActionBase, JumpMode, PrepareDuration, DelayBeforeAiming, AimingDuration,
                  DamageRadius, DamageFactor, PushForce)
};

enum class MinionsSpawnPosition : int { InFencedArea, AroundTarget, AroundSelf };
ENGINE_ENUM(MinionsSpawnPosition, InFencedArea, AroundTarget, AroundSelf)

struct MinionsCycleAction final : EnemyCycleActionBase {
    MinionsSpawnPosition SpawnPosition = MinionsSpawnPosition::InFencedArea;
    float SpawnRadius = 3.f;
    Ref<MinionSpawner> SpawnerPrefab;
    std::string EnemyType;
    int MinionsCount = 0;
    float MinionsPrepareStateDuration = 0.f;
    float SpawnDelay = 0.f;
    float WarningDuration = 0.f;
    ENGINE_FIELDS(MinionsCycleAction, EnemyCycleActionBase, SpawnPosition, SpawnRadius, SpawnerPrefab, EnemyType,
                  MinionsCount, MinionsPrepareStateDuration, SpawnDelay, WarningDuration)
};

class RandomCycleAction final : public EnemyCycleActionBase {
public:
    /// One of the variants whose conditions hold, or none.
    CycleAction Get(EnemyControllerBase& root) const;
    const ActionCycle& Variants() const { return _variants; }

private:
    ActionCycle _variants;
    ENGINE_FIELDS(RandomCycleAction, EnemyCycleActionBase, _variants)
};

/// No state performs it, so a boss that reaches it only walks from then on.
struct DragShootCycleAction final : EnemyCycleActionBase {
    ENGINE_FIELDS(DragShootCycleAction, EnemyCycleActionBase)
};

}  // namespace core
