/*
 * Turns an enemy's death into a pooled poison puddle. Execute scales the base damage by difficulty
 * for this enemy's ID, then places the puddle and starts it.
 */
#include "battle/core.h"
#include "battle/managers/core_pooling_manager.h"
#include "battle/managers/enemy_difficulty_manager.h"
#include "characters/enemies/enemy_controller_base.h"
#include "characters/enemies/enemy_poison_puddle.h"
#include "engine/core/register.h"

namespace core {

/// Leaves a puddle where its enemy died.
class PoisonDeathBehaviour final : public EnemyDeathBehaviourBase {
public:
    void Execute() override {
        const Core& level = Core::Instance();
        const int damage = level.EnemyDifficultyManager().CalculateAttack(Root->ID, _baseDamage);
        const auto puddle = level.PoolingManager().GetInstanceFromCache(_poisonPuddle);
        puddle->Node().SetPosition(Root->Position());
        // Takes plain values and no reference to the enemy, so the puddle can go on after its
        // enemy is back in the pool. The damage must be scaled before this call.
        puddle->Play(_duration, _radius, static_cast<float>(damage), _hitCooldown);
    }

private:
    float _duration = 0.f;
    float _radius = 0.f;
    float _baseDamage = 0.f;
    float _hitCooldown = 0.f;
    Ref<EnemyPoisonPuddle> _poisonPuddle;
    ENGINE_FIELDS(PoisonDeathBehaviour, EnemyDeathBehaviourBase, _duration, _radius, _baseDamage, _hitCooldown,
                  _poisonPuddle)
};

ENGINE_REGISTER(PoisonDeathBehaviour)

}  // namespace core
