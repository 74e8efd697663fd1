/*
 * Draws a beam that follows its muzzle and damages the enemies along it. Shoot stores the order
 * and sets the clock; from then on each late update either returns the beam to the pool or redraws
 * it and deals a tick that is due. Drawing and damage both take their line from CalculateLine, so
 * what hurts is what is seen, even while the muzzle moves.
 */
#include "skills/titan/titan_laser_bullet.h"

#include "engine/core/register.h"
#include "engine/render/line_renderer.h"
#include "frame/utils/math_utils.h"

namespace core {

ENGINE_REGISTER(TitanLaserBullet)

namespace {

constexpr float AppearTime = 0.2f;
constexpr float VisibleTime = 0.3f;
constexpr float DisappearTime = 0.2f;
constexpr float FadeStart = AppearTime + VisibleTime;
constexpr float Lifetime = FadeStart + DisappearTime;
constexpr float Reach = 0.55f;  // from the middle of the view, as a share of its size

}  // namespace

void TitanLaserBullet::Shoot(const Shot& shot) {
    _shot = shot;
    _startTime = Clock::Now();
    _nextTickTime = _startTime + AppearTime;
    // Drawn at once, so that a beam from the pool does not show the points of its last use.
    Redraw();
}

void TitanLaserBullet::OnLateUpdate() {
    const float age = Clock::Now() - _startTime;
    if (age >= Lifetime || !_shot.Muzzle || !_shot.Muzzle->IsActiveInHierarchy()) return ReturnToCache();
    Redraw();
    // The second test looks at when the tick was due, so a slow frame does not lose it. With a
    // cooldown of 0.25 the ticks fall at about 0.2 and 0.45 seconds; the next, at 0.7, is past the
    // start of the fade at 0.5.
    if (Clock::Now() >= _nextTickTime && _nextTickTime <= _startTime + FadeStart) Burn();
}

TitanLaserBullet::Line TitanLaserBullet::CalculateLine() const {
    const Vector2 start = _shot.Muzzle->Position2D();
    const Vector2 direction = engine::Normalized(_shot.Target - start);
    const engine::Rect view = SkillHelper::GetScreenRect();
    float length = direction == Vector2(0.f) ? 0.f : engine::Infinity;
    for (const int axis : {0, 1}) {
        if (direction[axis] == 0.f) continue;
        const float edge = view.Center()[axis] + engine::Sign(direction[axis]) * Reach * view.Size()[axis];
        // The nearer of the two edges ends the beam. In a view 20 wide around x = 0 the edge lies
        // at 11, so a start at x = 1 with a direction of 0.5 in x gives a length of 20.
        length = std::min(length, (edge - start[axis]) / direction[axis]);
    }
    return {_shot.Muzzle->Position(), direction, length};
}

void TitanLaserBullet::Redraw() {
    const auto [start, direction, length] = CalculateLine();
    Node().SetPosition(start);
    _renderer->SetPoint(0, start);
    _renderer->SetPoint(1, start + engine::ToVector3(direction * length));

    // The shader's life cycle runs from 0 to 1, and rests at a half while the beam is at full strength.
    static const engine::PropertyId LifeCycleId("_LifeCycle");
    using utils::MathUtils;
    const float age = Clock::Now() - _startTime;
    // Each step adds up to 1: halfway through the fade the sum is 1.5 and the cycle 0.75.
    const float phases = MathUtils::SmoothStep(0.f, AppearTime, age) + MathUtils::SmoothStep(FadeStart, Lifetime, age);
    _renderer->Properties().SetFloat(LifeCycleId, phases / 2.f);
}

void TitanLaserBullet::Burn() {
    _nextTickTime = Clock::Now() + _shot.DamageCooldown;
    const auto [start, direction, length] = CalculateLine();
    SkillHelper::DoLineDamage(_enemies, start, direction, length, _shot.Width, _shot.Damage, /*isUniqueSkill=*/false,
                              /*ignoreDifficulty=*/true);
}

}  // namespace core
