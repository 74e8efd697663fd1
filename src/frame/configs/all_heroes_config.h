#pragma once

#include "frame/configs/hero_config.h"

namespace configs {

/// The heroes that a player can own.
class AllHeroesConfig final : public ConfigBase {
public:
    const std::vector<HeroConfig>& Heroes() const { return _heroes; }
    const std::vector<HeroId>& UnlockedHeroesByDefault() const { return _unlockedHeroesByDefault; }
    /// Null for an unknown hero.
    const HeroConfig* GetHeroConfig(HeroId heroId) const { return FindEntry(_heroes, heroId, &HeroConfig::Id); }

private:
    std::vector<HeroConfig> _heroes;
    std::vector<HeroId> _unlockedHeroesByDefault;
    ENGINE_FIELDS(AllHeroesConfig, ConfigBase, _heroes, _unlockedHeroesByDefault)
};

}  // namespace configs
