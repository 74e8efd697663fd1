#pragma once

#include "frame/configs/hero_bubbles_config.h"

namespace configs {

/// Finds a hero's line in the main bubble table, and failing that in a level's further ones.
class HeroBubbleManager final : public Object {
public:
    Task<> Initialize(std::vector<std::string> additionalConfigKeys = {});
    HeroBubble Get(const std::string& id, HeroId hero) const;

private:
    std::shared_ptr<HeroBubblesConfig> _baseConfig;
    std::vector<std::shared_ptr<HeroBubblesConfig>> _additionalConfigs;
};

}  // namespace configs
