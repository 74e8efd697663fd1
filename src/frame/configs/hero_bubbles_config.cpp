/*
 * Indexes the bubbles by id and draws a random line for a hero. OnFieldsSet maps each id to a
 * position in _bubbles and Get reads through that map, so the map must be rebuilt whenever the
 * list changes.
 */
#include "frame/configs/hero_bubbles_config.h"

#include "engine/core/register.h"
#include "frame/utils/collection_extensions.h"

namespace configs {

ENGINE_REGISTER(HeroBubblesConfig)

HeroBubble HeroBubblesConfig::Get(const std::string& id, HeroId hero) const {
    const std::size_t* index = _mapping.TryGet(id);
    if (!index) return {};
    // Only present entries are indexed, so the optional holds a value here.
    const Bubble& bubble = *_bubbles[*index];
    // The first item that lists the hero wins, and its lines replace the default ones.
    const auto own = std::ranges::find_if(
        bubble.Items, [hero](const BubbleSettings& item) { return std::ranges::count(item.Heroes, hero) > 0; });
    const BaseBubbleSettings& settings = own == bubble.Items.end() ? bubble.Default : *own;
    // An own item without lines gives an empty bubble, not a default line.
    if (settings.TextIds.empty()) return {};
    return {settings.BubbleType, utils::ListExtensions::GetRandomItem(settings.TextIds)};
}

std::vector<std::string> HeroBubblesConfig::GetIds() const {
    std::vector<std::string> ids;
    for (const auto& bubble : _bubbles) {
        if (bubble && !bubble->ID.empty()) ids.push_back(bubble->ID);
    }
    return ids;
}

void HeroBubblesConfig::OnFieldsSet() {
    _mapping.clear();
    for (std::size_t i = 0; i < _bubbles.size(); ++i) {
        if (!_bubbles[i]) {
            engine::LogError("Empty bubble settings found!");
        } else if (_bubbles[i]->ID.empty()) {
            engine::LogError("Bubble settings #{0} has no ID!", i);
        } else if (!_mapping.try_emplace(_bubbles[i]->ID, i).second) {
            // The earlier entry keeps the id.
            engine::LogError("Bubble settings #{0} has duplicate ID!", i);
        }
    }
}

}  // namespace configs
