#pragma once

#include <memory>

#include "battle/utils/cooldown_timer.h"
#include "skills/framework/skill_base.h"
#include "skills/framework/skill_helper.h"
#include "ui/sound/sound_id.h"

namespace core {

class TitanController;
class TitanPistolBullet;

/// The Titan's machine guns, which also aim the whole mech. They swing onto the toughest enemy that is near and ahead,
/// stay on it, and fire whenever both arms point at it.
class TitanPistolSkill final : public SkillBase {
public:
    void MyUpdate() override;

private:
    void Initialize() override;

    bool CanAimAt(const Ref<CharacterControllerBase>& enemy) const;
    float WeightOf(const CharacterControllerBase& enemy) const;
    void SelectTarget();
    void SwingTowards(Vector3 point);
    bool PointsAt(const SceneObject& arm, Vector3 point) const;
    void Fire();

    float _bulletSpeed = 15.f;
    CooldownTimer _shootingCooldown{0.5f};
    sound::SoundId _shootSoundId{};
    Ref<TitanPistolBullet> _bullet;
    float _bulletDuration = 5.f;
    std::shared_ptr<const BulletDamageConfig> _damageConfig;
    bool _isReflectingFromScreenBounds = false;

    Ref<TitanController> _titan;
    Ref<CharacterControllerBase> _target;
    int _targetId = 0;
    CharacterList _characters;
    ENGINE_FIELDS(TitanPistolSkill, SkillBase, _bulletSpeed, _shootingCooldown, _shootSoundId, _bullet, _bulletDuration,
                  _damageConfig, _isReflectingFromScreenBounds)
};

}  // namespace core
