#pragma once

#include <memory>

#include "frame/engine/reusable_object.h"
#include "frame/prelude.h"

namespace core {

class Blade;
class BulletDamageConfig;

/// A blade that flies out to a point, comes back through the spot it was thrown from, and leaves on the far side.
class BoomerangBullet final : public pooling::ReusableObject {
public:
    /// Throws it from where it was placed.
    void Play(Vector3 throwTarget, float speed, float rotationSpeed,
              std::shared_ptr<const BulletDamageConfig> damageConfig, bool isUniqueSkill);
    void OnUpdate() override;

private:
    void StartLeg(Vector2 target, bool isBackThrow);

    Ref<Blade> _blade;

    float _speed = 0.f;
    float _rotationSpeed = 0.f;
    bool _isBackThrow = false;
    Vector2 _startPosition{0.f};
    Vector2 _currentTarget{0.f};
    float _timeStart = 0.f;
    float _currentDuration = 0.f;
    ENGINE_FIELDS(BoomerangBullet, pooling::ReusableObject, _blade)
};

}  // namespace core
