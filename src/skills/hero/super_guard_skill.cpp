/*
 * Adds launched saws to the base guard. The ring's coming out and going in switch _isActive, and
 * while it is set the fixed update sends off a random saw at each cooldown.
 */
#include "skills/hero/super_guard_skill.h"

#include <ranges>

#include "engine/core/global_random.h"
#include "engine/core/register.h"
#include "skills/hero/guard_bullet.h"

namespace core {

ENGINE_REGISTER(SuperGuardSkill)

void SuperGuardSkill::Dispose() {
    for (const auto& bullet : Bullets) bullet->FinishSuperAttack();
    GuardSkill::Dispose();
}

void SuperGuardSkill::OnActive() {
    GuardSkill::OnActive();
    // Starts the wait as the ring comes out, so the first saw does not leave at once.
    _superAttackCooldown.OnAction();
    _isActive = true;
}

void SuperGuardSkill::OnInactive() {
    GuardSkill::OnInactive();
    _isActive = false;
}

void SuperGuardSkill::MyFixedUpdate() {
    GuardSkill::MyFixedUpdate();
    // The flag is tested first, so the cooldown is not used up while the ring is in.
    if (!_isActive || !_superAttackCooldown.TryAction()) return;
    if (const auto bullet = PickBullet()) {
        const Vector3 outwards = engine::Normalized(bullet->Node().Position() - Node().Position());
        bullet->StartSuperAttack(outwards, _superBulletSpeed, _superBulletDuration);
    }
}

Ref<GuardBullet> SuperGuardSkill::PickBullet() const {
    auto inRing = Bullets | std::views::filter([](const auto& bullet) { return !bullet->IsSuperAttackActive(); });
    if (inRing.empty()) return nullptr;
    // A filtered view has no random access, so the pick is reached by stepping. With three saws in
    // the ring the offset has to be 0, 1 or 2, as 3 would be the end.
    return *std::ranges::next(inRing.begin(),
                              engine::GlobalRandom::Range(0, static_cast<int>(std::ranges::distance(inRing))));
}

}  // namespace core
