/*
 * Loads the bubble tables one after another, then answers each request from the main table first
 * and the additional ones in the order of their keys.
 */
#include "frame/configs/hero_bubble_manager.h"

#include "frame/engine/asset_helper.h"

namespace configs {

Task<> HeroBubbleManager::Initialize(std::vector<std::string> additionalConfigKeys) {
    using helpers::AssetHelper;
    _baseConfig = co_await AssetHelper::LoadAssetAsync<HeroBubblesConfig>("Configs/HeroBubbleConfig");
    for (const std::string& key : additionalConfigKeys) {
        _additionalConfigs.push_back(co_await AssetHelper::LoadAssetAsync<HeroBubblesConfig>(key));
    }
}

HeroBubble HeroBubbleManager::Get(const std::string& id, HeroId hero) const {
    HeroBubble bubble = _baseConfig ? _baseConfig->Get(id, hero) : HeroBubble{};
    for (const auto& config : _additionalConfigs) {
        // The first table that yields a text id wins; later ones are not asked.
        if (bubble.TextId.empty()) bubble = config->Get(id, hero);
    }
    return bubble;
}

}  // namespace configs
