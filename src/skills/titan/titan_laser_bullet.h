#pragma once

#include "frame/engine/reusable_object.h"
#include "skills/framework/skill_helper.h"

namespace engine {
class LineRenderer;
}

namespace core {

/// One beam from a moving muzzle, through a fixed point and out of the screen. It fades in, hurts in ticks along its
/// whole length, fades out and returns to its pool.
class TitanLaserBullet final : public pooling::ReusableObject {
public:
    struct Shot {
        Ref<SceneObject> Muzzle;
        Vector2 Target;
        float DamageCooldown;
        float Damage;  // of one tick, as a multiple of the hero's attack
        float Width;   // to either side
    };

    void Shoot(const Shot& shot);

    void OnLateUpdate() override;

private:
    struct Line {
        Vector3 Start;
        Vector2 Direction;
        float Length;
    };

    Line CalculateLine() const;
    void Redraw();
    void Burn();

    Ref<engine::LineRenderer> _renderer;

    Shot _shot{};
    float _startTime = 0.f;
    float _nextTickTime = 0.f;
    CharacterList _enemies;
    ENGINE_FIELDS(TitanLaserBullet, pooling::ReusableObject, _renderer)
};

}  // namespace core
