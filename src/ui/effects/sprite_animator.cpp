/*
 * Steps through the sprites of one animation with a countdown. Enabling or switching starts an
 * animation at its first picture, and each update that uses up the countdown shows the next one,
 * starts over or ends the animation and reports it.
 */
#include "ui/effects/sprite_animator.h"

#include "engine/core/register.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace ui {

ENGINE_REGISTER(SpriteAnimator)
ENGINE_OPERATION(SpriteAnimator, SwitchAnimation)

void SpriteAnimator::OnEnabled() {
    if (_animations.empty()) return;
    Play(_animations.front());
    _timeLeft = _currentAnimation->FrameDuration;
}

void SpriteAnimator::SwitchAnimation(const std::string& animationName) {
    const auto animation = std::ranges::find(_animations, animationName, &SpriteAnimation::Name);
    if (animationName.empty() || animation == _animations.end()) return;
    // An animation that is already running goes on undisturbed unless it allows a restart; one
    // that has ended can be started again.
    if (!_isPlaying || &*animation != _currentAnimation || animation->CanTransitionToSelf) Play(*animation);
}

void SpriteAnimator::OnUpdate() {
    if (!_isPlaying || (_timeLeft -= Clock::Delta()) > 0.f) return;
    // The index wraps to 0 after the last picture: with three sprites, 2 leads to 0, which means
    // the end unless the animation loops.
    const std::size_t next = (_currentSpriteIndex + 1) % _currentAnimation->Sprites.size();
    if (next > 0 || _currentAnimation->Loop) return ShowFrame(next);
    // Cleared before the callback, so that the callback can start another animation and have it
    // keep playing.
    _isPlaying = false;
    OnAnimationComplete();
}

void SpriteAnimator::Play(const SpriteAnimation& animation) {
    // Points into `_animations`, so that list must not change while the pointer is in use.
    _currentAnimation = &animation;
    _isPlaying = true;
    ShowFrame(0);
}

void SpriteAnimator::ShowFrame(std::size_t index) {
    _currentSpriteIndex = index;
    _timeLeft = _currentAnimation->FrameDuration * _animationSpeedMult;
    _spriteRenderer->SetSprite(_currentAnimation->Sprites[index]);
}

}  // namespace ui
