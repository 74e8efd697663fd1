/*
 * Lays a line of ice from the shooter towards a target, then damages and slows the enemies on it
 * at intervals. Initialize must place the node before it lays the parts, as they are positioned
 * from it. A separate task ends the line: it stops the ice, then returns the object to its pool
 * after a short delay.
 */
#include "skills/hero/freezer_bullet.h"

#include "characters/base/character_controller_base.h"
#include "engine/core/global_random.h"
#include "engine/core/register.h"
#include "skills/framework/projectiles.h"
#include "skills/framework/skill_helper.h"
#include "skills/hero/freezer_bullet_part_fx.h"

namespace core {

ENGINE_REGISTER(FreezerBullet)

namespace {

constexpr float StartDistance = 0.9f;
/// The line goes on working for this long while its ice melts.
constexpr float LingerSeconds = 0.7f;

}  // namespace

void FreezerBullet::Initialize(const Line& line, Vector3 shooterPosition, Vector3 target) {
    _line = line;
    // A new timer for each use, so a pooled line keeps nothing of its last cooldown.
    _damageCooldown = CooldownTimer(line.HitCooldown);
    _direction = engine::ToVector2(engine::Normalized(target - shooterPosition));
    Node().SetPosition(shooterPosition + engine::ToVector3(_direction * StartDistance));
    LayParts();
    RemoveBullet(line.Duration).Forget();
}

void FreezerBullet::LayParts() {
    // Wider lines get fewer parts: length 6, step 0.5 and width 1.5 give 6 / 0.75 = 8.
    const int count = engine::RoundToInt(_line.Length / (_stepLength * _line.Width));
    const auto scatter = [this] { return engine::GlobalRandom::Range(-_positionRandomRadius, _positionRandomRadius); };
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<float>(i);
        // Parts start at the near end and stop one step short of the far one: with 8 on a length
        // of 6, the last sits at 5.25 before scatter.
        const Vector2 along = _direction * (_line.Length * index / static_cast<float>(count));
        const auto part = TakeProjectile(_freezePartTemplate,
                                         Node().Position() + engine::ToVector3(along + Vector2{scatter(), scatter()}));
        part->Node().SetParent(Node());
        part->Play(_partsAppearDelay * index, _line.Width, _scaleRandomMultMin, _scaleRandomMultMax,
                   _rotationRandomRadius);
        _freezeParts.push_back(part);
    }
}

void FreezerBullet::OnFixedUpdate() {
    if (!_damageCooldown.TryAction()) return;
    // Half the width is passed, as the reach to either side of the middle.
    SkillHelper::DoLineDamage(_damagedEnemies, Node().Position(), _direction, _line.Length, _line.Width / 2.f,
                              _line.BaseDamage, _line.IsUniqueSkill);
    for (const auto& enemy : _damagedEnemies) {
        // One that the tick has killed may be back in its pool already.
        if (!enemy->IsDead()) enemy->SlowDown(_line.SpeedMultiplier, _line.SlowDownDuration);
    }
}

Task<> FreezerBullet::RemoveBullet(float duration) {
    co_await engine::Delay(duration, Core::Cts());
    for (const auto& part : _freezeParts) part->Stop();
    // Emptied before the object is pooled, so its next use does not stop parts from this one.
    _freezeParts.clear();
    ReturnToCache(LingerSeconds);
}

}  // namespace core
