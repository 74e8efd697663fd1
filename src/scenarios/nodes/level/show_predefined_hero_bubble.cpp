/*
 * Looks up a bubble by the node's id and the current hero, then publishes its type and text id as
 * a global event. Unlike a node that carries its own lines, this one holds nothing but the key
 * into the shared table. Each way of finding nothing ends in a logged warning, and the step still
 * succeeds.
 */
#include "battle/core.h"
#include "engine/core/register.h"
#include "frame/configs/hero_bubble_manager.h"
#include "frame/configs/hero_config.h"
#include "frame/events/global_event_manager.h"
#include "scenarios/nodes/level_scenario_action_node.h"
#include "ui/windows/hero_bubble_ui.h"

namespace level_scenarios {

/// Has the hero say a line from the table of bubbles.
class ShowPredefinedHeroBubble final : public LevelScenarioActionNode {
    Task<bool> ExecuteInternal(Context) override {
        engine::RunLogged([this] { Show(core::Core::Instance().Context().HeroConfig->Id()); });
        return Done();
    }

    void Show(configs::HeroId hero) const {
        if (_id.empty()) return engine::LogWarning("No bubble id");
        const configs::HeroBubble bubble = core::Core::Instance().HeroBubbleManager().Get(_id, hero);
        // An empty text id is how a failed lookup is recognised here, so it must be tested before
        // publishing.
        if (bubble.TextId.empty()) {
            return engine::LogWarning("No bubble with id \"{}\" for hero {}", _id, engine::EnumName(hero));
        }
        events::GlobalEventManager::Publish(events::ShowHeroBubbleEvent{bubble.Type, bubble.TextId});
    }

    std::string _id;
    ENGINE_FIELDS(ShowPredefinedHeroBubble, LevelScenarioActionNode, _id)
};

ENGINE_REGISTER(ShowPredefinedHeroBubble, "LevelScenarios.Nodes.Level.ShowPredefinedHeroBubble")

}  // namespace level_scenarios
