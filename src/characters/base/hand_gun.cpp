/*
 * Turns a gun node towards an aim angle within limits kept for each facing, and starts lowering it
 * after the last shot.
 */
#include "characters/base/hand_gun.h"

#include "engine/core/global_random.h"
#include "engine/tween/node_tweens.h"
#include "ui/effects/sprite_animator.h"

namespace core {

namespace {

constexpr float LoweringSeconds = 0.5f;

}  // namespace

void HandGun::Initialize(Ref<SceneObject> control, std::array<int, 2> limits) {
    _control = control;
    _handGunAngles = {limits[0], limits[1]};
    // Mirrors the limits: {-40, 60} becomes {-140, 120}, so facing left allows 120 to 180 and -180
    // to -140. Aiming at 150 then sets 150 - 180 = -30.
    _handGunAnglesFlip = {-limits[0] - 180, 180 - limits[1]};
}

void HandGun::Aim(float degrees, bool facesLeft, bool lastAmmo) {
    if (!_control) return;

    if (!facesLeft) {
        _control->SetAngle(engine::Clamp(degrees, _handGunAngles[0], _handGunAngles[1]));
    } else if (degrees > 0.f) {
        _control->SetAngle(engine::Clamp(degrees, _handGunAnglesFlip[1], 180.f) - 180.f);
    } else {
        _control->SetAngle(engine::Clamp(degrees, -180.f, _handGunAnglesFlip[0]) - 180.f);
    }

    // A lowering still under way would pull the gun off the new angle.
    StopLowering();
    if (lastAmmo) _handGunTween = engine::TweenLocalRotation(_control, Vector3(0.f), LoweringSeconds);
}

void PlayMuzzleFlash(const Ref<ui::SpriteAnimator>& flash, float minScale, float maxScale) {
    if (!flash) return;
    flash->SwitchAnimation("ShootFx");
    flash->Node().SetAngle(engine::GlobalRandom::Range(0.f, 360.f));
    const float scale = engine::GlobalRandom::Range(minScale, maxScale);
    flash->Node().SetLocalScale({scale, scale, 1.f});
}

}  // namespace core
