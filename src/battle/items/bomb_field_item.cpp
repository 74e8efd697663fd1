#include "battle/core.h"
#include "battle/items/field_item_base.h"
#include "battle/managers/enemies_manager.h"
#include "battle/ui/core_ui.h"
#include "battle/utils/level_helper.h"
#include "characters/enemies/enemy_controller_base.h"
#include "engine/core/register.h"
#include "skills/framework/player_stats_manager.h"
#include "ui/sound/sound_manager.h"

namespace core {

/// Whites the screen out, and under the flash strikes every enemy and sweeps their shots away.
class BombFieldItem final : public FieldItemBase {
    void OnCollected(const Ref<SceneObject>&) override {
        Core::Instance().CoreUI()->ShowWhiteFlashEffect(engine::Pinned(this, &BombFieldItem::Explode)).Forget();
    }

    void Explode() const {
        sound::SoundManager::Instance().Play(sound::SoundId::Bomb);
        const float damage = Core::Instance().PlayerStatsManager().CalculatePlayerSkillDamage(_damage, false);
        for (const Ref<EnemyControllerBase>& enemy : Core::Instance().EnemiesManager().GetEnemies()) {
            if (enemy) enemy->Hit(damage, nullptr, CharacterControllerBase::DamageType::Unknown, /*isSilent=*/true);
        }
        LevelHelper::InstantKillEnemyBullets();
    }

    float _damage = 0.f;  // a multiple of the hero's attack
    ENGINE_FIELDS(BombFieldItem, FieldItemBase, _damage)
};

ENGINE_REGISTER(BombFieldItem)

}  // namespace core
