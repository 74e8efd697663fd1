#pragma once

#include <optional>
#include <utility>

#include "frame/configs/hero_config.h"

namespace helpers {

/// What follows for a hero from its config and its saved state together. A hero without a record stands at the first
/// level of the first grade. All throw for a hero that is not configured.
struct HeroesHelper final {
    static const configs::HeroConfig& GetHeroConfig(configs::HeroId heroId);
    static const configs::HeroConfig& GetSelectedHeroConfig();
    /// Throws for the Titan.
    static configs::ItemId GetHeroCardId(configs::HeroId heroId);

    /// The stats with which the hero began, and those that it has now.
    static std::pair<configs::HeroStats, configs::HeroStats> GetHeroStats(configs::HeroId heroId);
    static std::pair<configs::HeroStats, configs::HeroStats> GetSelectedHeroStats();

    static const configs::HeroGradeConfig& GetCurrentGrade(configs::HeroId heroId);
    /// Null at the last level of a grade.
    static const configs::HeroLevelConfig* GetNextLevel(configs::HeroId heroId);
    /// Null in the last grade.
    static const configs::HeroGradeConfig* GetNextGrade(configs::HeroId heroId);
    /// Whether the player can pay for the hero's next step, be that the unlock, a level or a grade.
    static bool IsHeroUpgradeAvailable(configs::HeroId heroId);
    /// The first locked hero whose unlock the player can pay for.
    static std::optional<configs::HeroId> FindPurchasableHero();

    static const std::string& GetUnlockHeroRewardName(configs::HeroId heroId) {
        return GetHeroConfig(heroId).UnlockRewardName();
    }
    static const AssetKey& GetUnlockHeroRewardIcon(configs::HeroId heroId) {
        return GetHeroConfig(heroId).UnlockRewardIconReference();
    }
};

}  // namespace helpers
