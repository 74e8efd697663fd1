/*
 * Picks the text entry that fits the current hero and publishes one of its lines, drawn at random,
 * as a global event. The hero's id is read from the battle context when the step runs, so one node
 * can serve several heroes. The step does not wait for the bubble and succeeds even if there was
 * nothing to say.
 */
#include "battle/core.h"
#include "engine/core/register.h"
#include "frame/configs/hero_config.h"
#include "frame/events/global_event_manager.h"
#include "frame/utils/collection_extensions.h"
#include "scenarios/nodes/level_scenario_action_node.h"
#include "ui/windows/hero_bubble_ui.h"

namespace level_scenarios {

/// Has the hero say one of the lines that are written here for that hero.
class ShowHeroBubble final : public LevelScenarioActionNode {
public:
    struct BubbleSettings {
        configs::HeroBubbleType BubbleType{};
        std::vector<configs::HeroId> Heroes;
        std::vector<std::string> TextIds;
        ENGINE_RECORD(BubbleSettings, BubbleType, Heroes, TextIds)
    };

private:
    Task<bool> ExecuteInternal(Context) override {
        engine::RunLogged([this] { Show(core::Core::Instance().Context().HeroConfig->Id()); });
        return Done();
    }

    void Show(configs::HeroId hero) const {
        // The first entry that lists the hero wins. If a hero stands in entries 0 and 2, the lines
        // of entry 2 are not used.
        const auto lines = std::ranges::find_if(_heroBubbleConfigs, [hero](const BubbleSettings& entry) {
            return std::ranges::count(entry.Heroes, hero) > 0;
        });
        if (lines == _heroBubbleConfigs.end()) {
            return engine::LogWarning("No bubble config for hero {}", engine::EnumName(hero));
        }
        // Must come before the random pick, which needs at least one line to choose from.
        if (lines->TextIds.empty())
            return engine::LogError("The bubble for hero {} has no text", engine::EnumName(hero));
        events::GlobalEventManager::Publish(
            events::ShowHeroBubbleEvent{lines->BubbleType, utils::ListExtensions::GetRandomItem(lines->TextIds)});
    }

    std::vector<BubbleSettings> _heroBubbleConfigs;
    ENGINE_FIELDS(ShowHeroBubble, LevelScenarioActionNode, _heroBubbleConfigs)
};

ENGINE_REGISTER(ShowHeroBubble, "LevelScenarios.Nodes.Level.ShowHeroBubble")

}  // namespace level_scenarios
