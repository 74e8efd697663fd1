/*
 * Moves a saw between riding on its parent and flying free under the velocity of its body. A timer
 * or a caller ends the flight, and the parent and local position saved at launch bring the saw
 * back.
 */
#include "skills/hero/guard_bullet.h"

#include "engine/core/register.h"
#include "engine/physics/body.h"
#include "skills/hero/blade.h"

namespace core {

ENGINE_REGISTER(GuardBullet)

void GuardBullet::Initialize(std::shared_ptr<const BulletDamageConfig> config, bool isUniqueSkill) {
    _blade->Initialize(std::move(config), isUniqueSkill);
}

void GuardBullet::StartSuperAttack(Vector3 direction, float speed, float duration) {
    // Saved before the parent changes, since a local position is relative to it.
    _initialLocalPosition = Node().LocalPosition();
    _initialParent = Node().Parent();
    _isSuperAttackActive = true;
    Node().SetParent(nullptr);
    Node().SetUp(engine::ToVector2(direction));
    _rigidbody->SetVelocity(engine::ToVector2(direction) * speed);
    engine::CallAfter(duration, {this, &GuardBullet::FinishSuperAttack}).Forget();
}

void GuardBullet::FinishSuperAttack() {
    // Clears the flag as it reads it, so a second call for a flight already ended does nothing.
    if (!std::exchange(_isSuperAttackActive, false)) return;
    _rigidbody->SetVelocity({0, 0});
    Node().SetParent(_initialParent, SceneObject::Keep::LocalPose);
    Node().SetLocalPosition(_initialLocalPosition);
}

}  // namespace core
