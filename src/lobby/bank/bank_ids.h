#pragma once

#include "engine/core/fields.h"

namespace lobby {

/// Where the bank was opened from.
enum class BankSourceType : int { PreDefeat, SelectSkill, Energy, LobbyCurrencyPanel, Initial };
ENGINE_ENUM(BankSourceType, PreDefeat, SelectSkill, Energy, LobbyCurrencyPanel, Initial)

/// The shelves of the bank.
enum class BankGroupId : int { Gacha, Coins, Crystals };
ENGINE_ENUM(BankGroupId, Gacha, Coins, Crystals)

}  // namespace lobby
