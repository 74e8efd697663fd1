#pragma once

#include <string>

#include "engine/core/fields.h"

namespace ads {

struct AdsConstants final {
    /// Where a video was offered.
    enum class Source { BuyEnergy, BankCrystalOffer, BankGacha };
    ENGINE_NESTED_ENUM(Source, BuyEnergy, BankCrystalOffer, BankGacha)

    /// The one placement that the game uses.
    static constexpr const char* Rewarded_Android = "Rewarded_Android";
    static constexpr bool TestMode = false;

    /// The game's id with the ads provider, from the settings.
    static const std::string& GameId();
};

}  // namespace ads
