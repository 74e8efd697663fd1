#pragma once

#include <deque>
#include <functional>

#include "characters/boss/boss_state.h"

namespace core::boss {

/// Flashes red, marks the place where the target stands, and lands on it with a blast: in an arc, or in a super jump by
/// way of the sky. It is a script of timed stages, played from the boss's own update.
class JumpState final : public ActionState<JumpCycleAction> {
public:
    using ActionState::ActionState;

    void OnEnter() override;
    void Update() override;
    void OnExit() override;

private:
    struct Stage {
        float Duration;
        /// Given the stage's progress in every frame, and exactly 1 in its last.
        std::function<void(float)> Animate;
        std::function<void()> End;
    };

    void Then(float duration, std::function<void(float)> animate, std::function<void()> end = {});
    /// The boss squashes at once, and starts to `move` a moment later.
    void ThenSpring(float moveDuration, std::function<void(float)> move, std::function<void()> end);
    void ScriptJump();
    void ScriptSuperJump();

    void ShowDangerZone();
    void LiftOff();
    void Explosion();
    void AnimateBlink(float t) const;
    void AnimateScale(float t) const;
    void SetScale(Vector3 scale) const;
    /// `size` is a share of the usual one.
    void PlaceShadow(Vector3 groundPosition, float size) const;
    void ReleaseShadow() const;
    static Vector3 GetUpPosition(Vector3 position);

    std::deque<Stage> _processes;
    float _stageTime = 0.f;
    engine::BodyType _rigidbodyType = engine::BodyType::Dynamic;
    Color _blinkColor;
    Vector3 _takeOff{0.f};
    Vector3 _landing{0.f};
    Vector3 _shadowOffset{0.f};
    Vector3 _shadowScale{1.f};
    bool _isAirborne = false;
};

}  // namespace core::boss
