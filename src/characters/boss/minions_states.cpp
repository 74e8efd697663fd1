/*
 * Summons a boss's minions in two steps: a wait, then a state that plays pooled markers one at a
 * time. Each marker spawns its own enemy, so the second state only counts markers and keeps the
 * time of its next step.
 */
#include "characters/boss/minions_states.h"

#include "battle/core.h"
#include "battle/managers/core_pooling_manager.h"
#include "characters/boss/minion_spawner.h"

namespace core::boss {

namespace {

constexpr float UnfencedRadius = 3.f;

}  // namespace

void MinionsPrepareState::FixedUpdate() {
    if (TimeSpent() <= _cycleAction->MinionsPrepareStateDuration) return;
    Root->SetState(Make<MinionsSpawnState>(Root, _cycleAction));
}

void MinionsSpawnState::FixedUpdate() {
    if (Clock::Now() < _nextActionTime) return;
    const MinionsCycleAction& action = *_cycleAction;
    if (_spawnedMinionsCount >= action.MinionsCount) return Finish();
    const auto marker = Core::Instance().PoolingManager().GetInstanceFromCache(action.SpawnerPrefab);
    marker->Play(ChoosePosition(), action.WarningDuration, action.EnemyType);
    const bool wasLast = ++_spawnedMinionsCount == action.MinionsCount;
    // With a delay of 1, a warning of 3 and two minions, markers come at 0 and 1, and the state
    // finishes at 4.
    _nextActionTime = Clock::Now() + (wasLast ? action.WarningDuration : action.SpawnDelay);
}

Vector3 MinionsSpawnState::ChoosePosition() const {
    const auto area = FencedArea();
    if (_cycleAction->SpawnPosition == MinionsSpawnPosition::InFencedArea) {
        return area ? RandomPointIn(*area) : RandomPointAround(TargetPosition(), UnfencedRadius);
    }
    const bool aroundSelf = _cycleAction->SpawnPosition == MinionsSpawnPosition::AroundSelf;
    const Vector3 point =
        RandomPointAround(aroundSelf ? Root->Position() : TargetPosition(), _cycleAction->SpawnRadius);
    // A point outside the fence moves to the nearest place within it. The clamp is flat, so z is
    // put back.
    return area ? engine::ToVector3(engine::ToVector2(area->ClosestPoint(point)), point.z) : point;
}

}  // namespace core::boss
