#pragma once

#include "frame/prelude.h"

// How a character's logic talks to its picture, whatever that is made of.
namespace core {

enum class CharacterVisualFlipType : int { Scale, SpriteFlip, None };
ENGINE_ENUM(CharacterVisualFlipType, Scale, SpriteFlip, None)

enum class CharacterVisualType : int { Sprite, Skeleton };
ENGINE_ENUM(CharacterVisualType, Sprite, Skeleton)

enum class CharacterVisualDirection : int { Right, Left };

enum class CharacterAnimationState : int { None, Idle, Walk, Death, Attack, Attack2, Show, SpawnMinions };
ENGINE_ENUM(CharacterAnimationState, None, Idle, Walk, Death, Attack, Attack2, Show, SpawnMinions)

class ICharacterVisualFlipController {
public:
    virtual ~ICharacterVisualFlipController() = default;

    virtual void SetDirectionRight() = 0;
    virtual void SetDirectionLeft() = 0;
    virtual CharacterVisualDirection CurrentDirection() const = 0;
};

class ICharacterBlinkController {
public:
    virtual ~ICharacterBlinkController() = default;

    /// The strength of the hit flash; 0 is none.
    virtual float BlinkAmount() const = 0;
    virtual void SetBlinkAmount(float amount) = 0;
};

class ICharacterAnimator {
public:
    virtual void SetWalkAnimSpeed(float speed) = 0;
    virtual void SetState(CharacterAnimationState animationState, Callback<> completeCallback = {}) = 0;
    virtual void SetShoot(Callback<> completeCallback = {}) = 0;

protected:
    ~ICharacterAnimator() = default;
};

/// Stands in for the animator of a character that has none.
class DefaultCharacterAnimator final : public ICharacterAnimator {
public:
    void SetWalkAnimSpeed(float) override {}
    void SetState(CharacterAnimationState, Callback<>) override {}
    void SetShoot(Callback<>) override {}
};

}  // namespace core
