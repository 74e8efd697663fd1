#pragma once

#include <vector>

#include "battle/utils/cooldown_timer.h"
#include "frame/engine/reusable_object.h"

namespace core {

class CharacterControllerBase;
class FreezerBulletPartFx;

/// A line of ice that stays where it was laid, and at intervals hurts and slows every enemy on it.
class FreezerBullet final : public pooling::ReusableObject {
public:
    struct Line {
        float Length = 0.f;
        float Width = 0.f;
        float Duration = 0.f;
        float BaseDamage = 0.f;
        float HitCooldown = 0.f;
        float SpeedMultiplier = 1.f;
        float SlowDownDuration = 0.f;
        bool IsUniqueSkill = false;
    };

    /// Lays the line from just ahead of the shooter, towards the target and past it.
    void Initialize(const Line& line, Vector3 shooterPosition, Vector3 target);
    void OnFixedUpdate() override;

private:
    void LayParts();
    Task<> RemoveBullet(float duration);

    Ref<FreezerBulletPartFx> _freezePartTemplate;
    float _stepLength = 0.4f;  // between parts, for each unit of width
    float _partsAppearDelay = 0.02f;
    float _scaleRandomMultMin = 0.75f;
    float _scaleRandomMultMax = 1.35f;
    float _positionRandomRadius = 0.f;
    float _rotationRandomRadius = 0.f;

    Line _line;
    Vector2 _direction{0.f};
    CooldownTimer _damageCooldown;
    std::vector<Ref<CharacterControllerBase>> _damagedEnemies;
    std::vector<Ref<FreezerBulletPartFx>> _freezeParts;
    ENGINE_FIELDS(FreezerBullet, pooling::ReusableObject, _freezePartTemplate, _stepLength, _partsAppearDelay,
                  _scaleRandomMultMin, _scaleRandomMultMax, _positionRandomRadius, _rotationRandomRadius)
};

}  // namespace core
