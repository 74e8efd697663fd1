/*
 * One base class does the work, and the structs after it do no more than pair a skill id with the
 * stat it changes. That pair is fixed in the constructor, while the delta is a registered field. A
 * new stat skill therefore needs a struct here and an ENGINE_REGISTER line in the .cpp.
 */
#pragma once

#include "skills/framework/player_stat.h"
#include "skills/framework/skill_base.h"

namespace core {

/// A passive skill that multiplies one of the hero's stats. Its delta stays when the skill goes, until a new level
/// replaces it.
class StatSkill : public SkillBase {
protected:
    // Protected, so that the pair can come only from a subclass.
    StatSkill(core::SkillId source, PlayerStatType stat) : _source(source), _stat(stat) {}

private:
    // Final, so a subclass can choose which stat is changed but not how.
    void Initialize() final;

    // The key under which the stat holds this multiplier. It has to differ between skills that
    // change the same stat, or one would take the other's place.
    core::SkillId _source;
    PlayerStatType _stat;
    // Read in Initialize alone, so a later change has no effect until that runs again.
    float _multiplierDelta = 0.f;
    ENGINE_FIELDS(StatSkill, SkillBase, _multiplierDelta)
};

struct HealthMaxSkill final : StatSkill {
    HealthMaxSkill() : StatSkill(SkillId::HealthMax, PlayerStatType::HealthMax) {}
    ENGINE_FIELDS(HealthMaxSkill, StatSkill)
};

struct SpeedSkill final : StatSkill {
    SpeedSkill() : StatSkill(SkillId::Speed, PlayerStatType::Speed) {}
    ENGINE_FIELDS(SpeedSkill, StatSkill)
};

struct AttackSkill final : StatSkill {
    AttackSkill() : StatSkill(SkillId::Attack, PlayerStatType::Attack) {}
    ENGINE_FIELDS(AttackSkill, StatSkill)
};

struct DefenceSkill final : StatSkill {
    DefenceSkill() : StatSkill(SkillId::Defence, PlayerStatType::Defence) {}
    ENGINE_FIELDS(DefenceSkill, StatSkill)
};

struct AttackCooldownSkill final : StatSkill {
    AttackCooldownSkill() : StatSkill(SkillId::AttackCooldown, PlayerStatType::AttackCooldown) {}
    ENGINE_FIELDS(AttackCooldownSkill, StatSkill)
};

struct BulletSpeedSkill final : StatSkill {
    BulletSpeedSkill() : StatSkill(SkillId::BulletSpeed, PlayerStatType::BulletSpeed) {}
    ENGINE_FIELDS(BulletSpeedSkill, StatSkill)
};

struct CollectedXpSkill final : StatSkill {
    CollectedXpSkill() : StatSkill(SkillId::CollectedXp, PlayerStatType::CollectedXp) {}
    ENGINE_FIELDS(CollectedXpSkill, StatSkill)
};

struct ShootRangeSkill final : StatSkill {
    ShootRangeSkill() : StatSkill(SkillId::ShootRange, PlayerStatType::ShootRange) {}
    ENGINE_FIELDS(ShootRangeSkill, StatSkill)
};

struct EffectDurationSkill final : StatSkill {
    EffectDurationSkill() : StatSkill(SkillId::EffectDuration, PlayerStatType::EffectDuration) {}
    ENGINE_FIELDS(EffectDurationSkill, StatSkill)
};

struct CollectedCoinsSkill final : StatSkill {
    CollectedCoinsSkill() : StatSkill(SkillId::CollectedCoins, PlayerStatType::CollectedCoins) {}
    ENGINE_FIELDS(CollectedCoinsSkill, StatSkill)
};

struct CollectedHealSkill final : StatSkill {
    CollectedHealSkill() : StatSkill(SkillId::CollectedHeal, PlayerStatType::CollectedHeal) {}
    ENGINE_FIELDS(CollectedHealSkill, StatSkill)
};

}  // namespace core
