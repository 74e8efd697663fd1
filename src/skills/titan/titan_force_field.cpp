/*
 * On a cooldown, strikes everyone in a circle just ahead of the walking owner, then reports the
 * damage dealt under this skill's id and level.
 */
#include "battle/core.h"
#include "battle/utils/cooldown_timer.h"
#include "characters/enemies/enemy_controller_base.h"
#include "engine/core/register.h"
#include "engine/physics/body.h"
#include "skills/economy/skill_manager.h"
#include "skills/framework/blow.h"
#include "skills/framework/skill_base.h"

namespace core {

/// The Titan's ram: while it walks, common enemies in its way are struck and thrown aside. The damage follows the
/// level's scaling of their health and nothing else.
class TitanForceField final : public SkillBase {
public:
    void MyFixedUpdate() override {
        const Vector2 heading = engine::Normalized(Owner()->Rigidbody()->Velocity());
        // The heading is tested first, so standing still does not use up the cooldown.
        if (heading == Vector2(0.f) || !_meleeCooldown.TryAction()) return;
        // The heading has length 1, so the circle's centre lies one unit ahead. With a radius of 2
        // it reaches 3 units forward and 1 back.
        const float dealt = DoAreaDamage(Node().Position() + engine::ToVector3(heading));
        Core::Instance().SkillManager().Analytics().AddSkillDamage(SkillId(), SkillLevel(), dealt);
    }

private:
    float DoAreaDamage(Vector3 center) {
        float total = 0.f;
        SkillHelper::GetAllEnemiesInRange(_characters, center, _radius);
        for (const auto& victim : _characters) {
            const auto enemy = victim.As<EnemyControllerBase>();
            // Skips enemies of other types, but a victim that is no EnemyControllerBase passes and
            // is struck.
            if (enemy && enemy->Type != EnemyType::Common) continue;
            total += Strike(*victim, {_damage}, /*ignoreDifficulty=*/true);
            // Pushed away from the owner and not from the circle's centre. A force of zero turns
            // pushing off.
            if (_pushForce > 0.f) PushAway(*victim, Owner()->Position(), _pushForce);
        }
        return total;
    }

    float _damage = 0.f;
    float _radius = 0.f;
    float _pushForce = 1000.f;
    CooldownTimer _meleeCooldown;

    // Scratch list, kept between strikes to reuse its storage.
    CharacterList _characters;
    ENGINE_FIELDS(TitanForceField, SkillBase, _damage, _radius, _pushForce, _meleeCooldown)
};

ENGINE_REGISTER(TitanForceField)

}  // namespace core
