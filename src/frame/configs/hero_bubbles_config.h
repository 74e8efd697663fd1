#pragma once

#include "frame/configs/config_base.h"
#include "frame/configs/hero_id.h"

namespace configs {

enum class HeroBubbleType : int { Bubble1, Bubble2, Bubble3 };
ENGINE_ENUM(HeroBubbleType, Bubble1, Bubble2, Bubble3)

/// An empty text id means that there is nothing to say.
struct HeroBubble {
    HeroBubbleType Type = HeroBubbleType::Bubble1;
    std::string TextId;
};

/// The lines that each hero may say when a level's script asks for a bubble by its id.
class HeroBubblesConfig final {
public:
    struct BaseBubbleSettings {
        HeroBubbleType BubbleType = HeroBubbleType::Bubble1;
        std::vector<std::string> TextIds;
        ENGINE_RECORD(BaseBubbleSettings, BubbleType, TextIds)
    };
    struct BubbleSettings : BaseBubbleSettings {
        std::vector<HeroId> Heroes;
        ENGINE_FIELDS(BubbleSettings, BaseBubbleSettings, Heroes)
    };
    struct Bubble {
        std::string ID;
        std::vector<BubbleSettings> Items;
        BaseBubbleSettings Default;
        ENGINE_RECORD(Bubble, ID, Items, Default)
    };

    /// Draws one of the hero's lines, or of the default ones.
    HeroBubble Get(const std::string& id, HeroId hero) const;
    std::vector<std::string> GetIds() const;
    void OnFieldsSet();

private:
    std::vector<std::optional<Bubble>> _bubbles;
    OrderedMap<std::string, std::size_t> _mapping;
    ENGINE_RECORD(HeroBubblesConfig, _bubbles)
};

}  // namespace configs
