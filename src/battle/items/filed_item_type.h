#pragma once

#include "engine/core/fields.h"

namespace core {

/// The kinds of pickup. `Nothing` is a drop that places none.
enum class FiledItemType : int {
    CoinSmall,
    CoinMedium,
    CoinBig,
    Magnet,
    Heal,
    Bomb,
    XpSmall,
    XpMedium,
    XpBig,
    XpVeryBig,
    Nothing,
    BossCrate,
    LevelScenarioGoal,
    Titan,
    IdleResourceSmall,
    IdleResourceMid,
    IdleResourceBig
};
ENGINE_ENUM(FiledItemType, CoinSmall, CoinMedium, CoinBig, Magnet, Heal, Bomb, XpSmall, XpMedium, XpBig, XpVeryBig,
            Nothing, BossCrate, LevelScenarioGoal, Titan, IdleResourceSmall, IdleResourceMid, IdleResourceBig)

struct FiledItemTypeExtensions final {
    /// Throws for a text that names none.
    static FiledItemType ToFiledItemType(std::string_view name) {
        return engine::ParseEnum<FiledItemType>(name).value();
    }
};

}  // namespace core
