/*
 * Asks the zone manager to remove zones, either all in one call or by a list of ids, and ends
 * straight after.
 */
#include "battle/core.h"
#include "battle/zones/battle_royale_manager.h"
#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Takes away all damage zones, or the listed ones.
class RemoveDamageZones final : public LevelScenarioActionNode {
    Task<bool> ExecuteInternal(Context) override {
        core::BattleRoyaleManager& zones = core::Core::Instance().BattleRoyaleManager();
        if (_allZones) {
            zones.RemoveAllZones();
        } else {
            zones.RemoveZones(_zonesIds);
        }
        return Done();
    }

    // While this is on, as by default, the ids below are ignored. Turn it off to remove only
    // those.
    bool _allZones = true;
    std::vector<std::string> _zonesIds;
    ENGINE_FIELDS(RemoveDamageZones, LevelScenarioActionNode, _allZones, _zonesIds)
};

ENGINE_REGISTER(RemoveDamageZones, "LevelScenarios.Nodes.Level.RemoveDamageZones")

}  // namespace level_scenarios
