#pragma once

#include "frame/prelude.h"

namespace engine {
struct Sprite;
class SpriteRenderer;
}  // namespace engine

namespace ui {

struct SpriteAnimation {
    std::string Name;
    float FrameDuration = 0.f;
    std::vector<std::shared_ptr<const engine::Sprite>> Sprites;
    bool Loop = false;
    /// Whether switching to it while it plays restarts it.
    bool CanTransitionToSelf = false;

    void OnFieldsSet() const {
        if (Sprites.empty()) throw engine::DataError("an animation needs at least one sprite");
    }
    ENGINE_RECORD(SpriteAnimation, Name, FrameDuration, Sprites, Loop, CanTransitionToSelf)
};

/// Plays flip-book animations on a sprite renderer, at most one picture further each frame. Enabling it starts the
/// first animation.
class SpriteAnimator : public Component {
public:
    /// Multiplies the time that each picture is shown.
    float AnimationSpeedMult() const { return _animationSpeedMult; }
    void SetAnimationSpeedMult(float multiplier) { _animationSpeedMult = multiplier; }
    /// An unknown name is ignored.
    void SwitchAnimation(const std::string& animationName);

    void OnEnabled() override;
    void OnUpdate() override;

    /// Runs when an animation that does not loop has shown its last picture.
    Callback<> OnAnimationComplete;

private:
    void Play(const SpriteAnimation& animation);
    void ShowFrame(std::size_t index);

    Ref<engine::SpriteRenderer> _spriteRenderer;
    std::vector<SpriteAnimation> _animations;
    const SpriteAnimation* _currentAnimation = nullptr;
    bool _isPlaying = false;
    std::size_t _currentSpriteIndex = 0;
    float _timeLeft = 0.f;
    float _animationSpeedMult = 1.f;
    ENGINE_FIELDS(SpriteAnimator, Component, _spriteRenderer, _animations)
};

}  // namespace ui
