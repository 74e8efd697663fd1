#pragma once

#include <memory>

#include "frame/prelude.h"

namespace engine {
class Body;
}

namespace core {

class Blade;
class BulletDamageConfig;

/// One saw of the guard's ring. It can be launched out of the ring, and then goes back to its place by itself.
class GuardBullet final : public Component {
public:
    void Initialize(std::shared_ptr<const BulletDamageConfig> config, bool isUniqueSkill);

    bool IsSuperAttackActive() const { return _isSuperAttackActive; }
    void StartSuperAttack(Vector3 direction, float speed, float duration);
    /// Does nothing unless the saw is flying.
    void FinishSuperAttack();

private:
    Ref<engine::Body> _rigidbody;
    Ref<Blade> _blade;

    Vector3 _initialLocalPosition{0.f};
    Ref<SceneObject> _initialParent;
    bool _isSuperAttackActive = false;
    ENGINE_FIELDS(GuardBullet, Component, _rigidbody, _blade)
};

}  // namespace core
