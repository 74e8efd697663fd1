/*
 * Plays the healing sound and heals the player by a percentage of maximum health, scaled by the
 * collected-heal stat.
 */
#include "battle/core.h"
#include "battle/items/field_item_base.h"
#include "characters/hero/player_controller.h"
#include "engine/core/register.h"
#include "skills/framework/player_stats_manager.h"
#include "ui/sound/sound_manager.h"

namespace core {

/// Gives back a share of the player's health.
class HealFieldItem final : public FieldItemBase {
    void OnCollected(const Ref<SceneObject>&) override {
        sound::SoundManager::Instance().Play(sound::SoundId::Healing);
        PlayerController& player = *Core::Instance().Player();
        const float stat = Core::Instance().PlayerStatsManager().CollectedHeal().Value();
        // With 200 maximum health, 30 percent and a stat of 1.5 this heals 90. In the default
        // rounding mode a half goes to the even neighbour, so 2.5 becomes 2.
        player.Heal(std::nearbyint(player.HealthMax() * static_cast<float>(_healedPercentAmount) * stat / 100.f));
    }

    int _healedPercentAmount = 0;
    ENGINE_FIELDS(HealFieldItem, FieldItemBase, _healedPercentAmount)
};

ENGINE_REGISTER(HealFieldItem)

}  // namespace core
