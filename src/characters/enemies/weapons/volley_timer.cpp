/*
 * Delays each volley by a wind-up, with the optional start time telling whether one is under way.
 */
#include "characters/enemies/weapons/volley_timer.h"

#include "characters/enemies/enemy_controller_base.h"
#include "characters/enemies/weapons/enemy_gun_base.h"

namespace core {

bool VolleyTimer::FixedUpdate(EnemyControllerBase& enemy, EnemyGunBase& gun) {
    if (!_shootAnimationStartTime) {
        // Checked only before the wind-up; once begun, the volley fires without asking again.
        if ((enemy.IsSlowedDown() && !enemy.IsShootingWhenSlowedDown()) || !gun.CanShootNow()) return false;
        enemy.Animator().SetState(_animation);
        _shootAnimationStartTime = Clock::Now();
        return false;
    }
    if (Clock::Now() <= *_shootAnimationStartTime + _windUp) return false;
    _shootAnimationStartTime.reset();
    gun.Shoot();
    return true;
}

}  // namespace core
