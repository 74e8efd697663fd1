/*
 * Joins a pooled pellet to the shotgun base. The skill passes its damage settings along with each
 * pellet, so the pellet can deal its damage on contact without going back to the skill.
 */
#pragma once

#include <memory>

#include "engine/physics/contact_listener.h"
#include "frame/engine/reusable_object.h"
#include "skills/hero/shotgun_skill_base.h"

namespace engine {
class Body;
}

namespace core {

class AreaDamageConfig;

/// A pellet that bursts on the first living character it touches.
class SuperShotgunBullet final : public pooling::ReusableObject, public engine::IContactListener {
public:
    // Has to be called on every reuse, as it replaces the damage settings, the heading and the
    // lifetime of the last flight.
    void Play(Vector3 direction, float maxDuration, float speed, std::shared_ptr<const AreaDamageConfig> damageConfig,
              bool isUniqueSkill);
    void OnTriggerEntered(engine::Collider& other) override;

private:
    Ref<engine::Body> _rigidbody;

    // Shared with the skill, which keeps the settings alive while the pellet flies.
    std::shared_ptr<const AreaDamageConfig> _damageConfig;
    bool _isUniqueSkill = false;
    ENGINE_FIELDS(SuperShotgunBullet, pooling::ReusableObject, _rigidbody)
};

/// A fan of bursting pellets.
class SuperShotgunSkill final : public ShotgunSkillBase {
    void PlaySound() const override;
    void InitBullet(Vector3 direction, float speed, float duration) const override;

    Ref<SuperShotgunBullet> _bullet;
    std::shared_ptr<const AreaDamageConfig> _damageConfig;
    ENGINE_FIELDS(SuperShotgunSkill, ShotgunSkillBase, _bullet, _damageConfig)
};

}  // namespace core
