#pragma once

#include "characters/enemies/enemy_bullet_base.h"

namespace engine {
class SpriteRenderer;
class StateGraph;
}  // namespace engine

namespace core {

class EnemyControllerBase;
class ReusableFxTimed;

/// Lies where it was laid, throbs faster and faster, changes colour and goes off.
class EnemyMineBase : public EnemyBulletBase {
public:
    /// The mine's damage and aim are those of `root`, even after its death.
    void Play(Ref<EnemyControllerBase> root);
    void OnUpdate() override;

protected:
    virtual void Explode() = 0;

    Ref<EnemyControllerBase> Root;
    Ref<ReusableFxTimed> _explosionFx;

private:
    void ShowProgress(float elapsed);

    float _duration = 0.f;
    Ref<engine::StateGraph> _viewAnimation;
    float _animationStartSpeed = 0.f;
    float _animationEndSpeed = 0.f;
    float _warningDuration = 0.f;
    Color _warningColor;
    Ref<engine::SpriteRenderer> _viewSprite;
    float _startTime = 0.f;
    ENGINE_FIELDS(EnemyMineBase, EnemyBulletBase, _explosionFx, _duration, _viewAnimation, _animationStartSpeed,
                  _animationEndSpeed, _warningDuration, _warningColor, _viewSprite)
};

}  // namespace core
