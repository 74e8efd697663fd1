#pragma once

#include "frame/configs/item_id.h"

namespace helpers {

struct ItemsHelper final {
    /// The abstract card does not count: no player ever holds one.
    static constexpr bool IsHeroCard(configs::ItemId itemId) {
        return itemId >= configs::ItemId::HeroCardRifleman && itemId <= configs::ItemId::HeroCardUniversal;
    }
};

}  // namespace helpers
