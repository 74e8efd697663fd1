/*
 * Gives the boss's states their shared moves: setting mass together with animation, pushing the
 * body, locating the target and drawing random points. The moves act on the boss through Root, and
 * Finish closes the loop by switching it to a SelectNextActionState.
 */
#include "characters/boss/boss_state.h"

#include "battle/boss/boss_mode_manager.h"
#include "battle/boss/fence_with_boss.h"
#include "battle/core.h"
#include "characters/boss/select_next_action_state.h"
#include "engine/core/global_random.h"

namespace core::boss {

void BossState::Stand(CharacterAnimationState animation) const {
    Root->Rigidbody()->SetMass(Root->MassWhenStay());
    Root->Animator().SetState(animation);
}

void BossState::StartMoving(CharacterAnimationState animation) const {
    Root->Rigidbody()->SetMass(Root->MassWhenMove());
    Root->Animator().SetState(animation);
}

void BossState::MoveAlong(Vector3 direction) const {
    // Normalising first makes the push depend on the direction alone: (3, 4) and (0.6, 0.8) push
    // equally hard, so a far target draws the boss no faster than a near one.
    Root->Rigidbody()->AddForce(engine::Normalized(engine::ToVector2(direction)) * Root->Speed());
}

Vector3 BossState::TargetPosition() const {
    return Root->Target().GetPosition(Root->Position(), true);
}

void BossState::Finish() const {
    Root->SetState(Make<SelectNextActionState>(Root));
}

std::optional<engine::Bounds> BossState::FencedArea() {
    const Ref<FenceWithBoss> fence = Core::Instance().BossModeManager().Fence();
    if (!fence) return std::nullopt;
    return fence->MinionsSpawnArea();
}

Vector3 BossState::RandomPointIn(const engine::Bounds& area) {
    return {engine::GlobalRandom::Range(area.Min().x, area.Max().x),
            engine::GlobalRandom::Range(area.Min().y, area.Max().y), 0.f};
}

Vector3 BossState::RandomPointAround(Vector3 center, float radius) {
    return center + engine::ToVector3(engine::GlobalRandom::InsideUnitCircle() * radius);
}

}  // namespace core::boss
