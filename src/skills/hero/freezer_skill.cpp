/*
 * Lays a line of ice when the cooldown is ready and an enemy is within range. The nearest enemy
 * gives the direction, and a pooled bullet receives the settings of the line as they stand at that
 * moment. The timer and the two stat-scaled values are set up in Initialize and released in
 * Dispose.
 */
#include "skills/hero/freezer_skill.h"

#include "characters/base/character_controller_base.h"
#include "engine/core/register.h"
#include "skills/framework/player_stat.h"
#include "skills/framework/projectiles.h"
#include "skills/framework/skill_helper.h"
#include "skills/hero/freezer_bullet.h"
#include "ui/sound/sound_manager.h"

namespace core {

ENGINE_REGISTER(FreezerSkill)

void FreezerSkill::Initialize() {
    _shootCooldown.Initialize();
    _shootRange.Initialize(PlayerStatType::ShootRange);
    _bulletDuration.Initialize(PlayerStatType::EffectDuration);
}

void FreezerSkill::Dispose() {
    _shootCooldown.Dispose();
    _shootRange.Dispose();
    _bulletDuration.Dispose();
}

void FreezerSkill::MyFixedUpdate() {
    // Only asks whether the timer is ready, and Shoot spends it. With no enemy in range the skill
    // therefore stays ready and searches again at the next step.
    if (!_shootCooldown.IsCool()) return;
    if (const auto target = SkillHelper::GetNearestEnemy(Owner()->Position(), _shootRange.Value())) Shoot(*target);
}

void FreezerSkill::Shoot(const CharacterControllerBase& target) {
    _shootCooldown.OnAction();
    sound::SoundManager::Instance().Play(sound::SoundId::Freezer);
    const FreezerBullet::Line line{
        .Length = _shootRange.Value(),
        .Width = _bulletWidth,
        .Duration = _bulletDuration.Value(),
        .BaseDamage = _baseDamage,
        .HitCooldown = _damageCooldown,
        .SpeedMultiplier = _speedMultiplier,
        .SlowDownDuration = _slowDownDuration,
        .IsUniqueSkill = IsUniqueSkill(),
    };
    TakeProjectile(_bulletTemplate, Node().Position())->Initialize(line, Node().Position(), target.Position());
}

}  // namespace core
