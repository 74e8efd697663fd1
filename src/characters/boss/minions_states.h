#pragma once

#include "characters/boss/boss_state.h"

// The two stages of a boss's summoning.
namespace core::boss {

class MinionsPrepareState final : public ActionState<MinionsCycleAction> {
public:
    using ActionState::ActionState;
    void OnEnter() override { Stand(); }
    void FixedUpdate() override;
};

/// Sets the markers one by one, and lasts until the last has hatched.
class MinionsSpawnState final : public ActionState<MinionsCycleAction> {
public:
    using ActionState::ActionState;
    void OnEnter() override { Stand(CharacterAnimationState::SpawnMinions); }
    void FixedUpdate() override;

private:
    Vector3 ChoosePosition() const;

    float _nextActionTime = Clock::Now();
    int _spawnedMinionsCount = 0;
};

}  // namespace core::boss
