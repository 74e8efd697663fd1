#pragma once

#include <string_view>

#include "engine/core/fields.h"

namespace configs {

/// Everything that a player can own a count of. Stored files hold these names and numbers.
enum class ItemId : int {
    coin,
    crystal,
    HeroCardRifleman,
    HeroCardSniper,
    HeroCardMelee,
    HeroCardShotgun,
    HeroCardUniversal,
    GachaKeyReward,
    GachaKeyHero,
    ReviveToken,
    IdleResource,
    HeroCardAbstract
};
ENGINE_ENUM(ItemId, coin, crystal, HeroCardRifleman, HeroCardSniper, HeroCardMelee, HeroCardShotgun, HeroCardUniversal,
            GachaKeyReward, GachaKeyHero, ReviveToken, IdleResource, HeroCardAbstract)

struct ItemIdTypeExtensions final {
    /// Throws for a text that names no item.
    static ItemId ToItemIdType(std::string_view text) { return engine::ParseEnum<ItemId>(text).value(); }
};

}  // namespace configs
