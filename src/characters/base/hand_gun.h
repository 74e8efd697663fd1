#pragma once

#include <array>

#include "engine/tween/tween.h"
#include "frame/prelude.h"

namespace ui {
class SpriteAnimator;
}

namespace core {

/// Points the gun in a soldier's hands, and lowers it when the magazine is empty.
class HandGun final {
public:
    /// `control` is the node that turns, and may be empty. `limits` are the lowest and highest angle facing right.
    void Initialize(Ref<SceneObject> control, std::array<int, 2> limits);
    /// Aims at `degrees` from +x, as far as the limits on the side that the soldier faces allow.
    void Aim(float degrees, bool facesLeft, bool lastAmmo);
    void StopLowering() { _handGunTween.Kill(); }

private:
    Ref<SceneObject> _control;
    Vector2 _handGunAngles;
    Vector2 _handGunAnglesFlip;
    engine::Tween _handGunTween;
};

/// Plays a muzzle flash at a random turn and size. `flash` may be empty.
void PlayMuzzleFlash(const Ref<ui::SpriteAnimator>& flash, float minScale, float maxScale);

}  // namespace core
