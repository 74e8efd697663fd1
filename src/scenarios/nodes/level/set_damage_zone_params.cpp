#include "battle/core.h"
#include "battle/zones/battle_royale_manager.h"
#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Changes the speed of all damage zones or of the listed ones, and the damage of all.
class SetDamageZoneParams final : public LevelScenarioActionNode {
    Task<bool> ExecuteInternal(Context) override {
        core::BattleRoyaleManager& zones = core::Core::Instance().BattleRoyaleManager();
        if (_applyToAllZones) {
            zones.SetAllBRZonesParams(_damage, _speed);
        } else {
            zones.SetBRZonesParams(_zonesIds, _damage, _speed);
        }
        return Done();
    }

    bool _applyToAllZones = true;
    float _damage = 0.f;
    float _speed = 0.f;
    std::vector<std::string> _zonesIds;
    ENGINE_FIELDS(SetDamageZoneParams, LevelScenarioActionNode, _applyToAllZones, _damage, _speed, _zonesIds)
};

ENGINE_REGISTER(SetDamageZoneParams, "LevelScenarios.Nodes.Level.SetDamageZoneParams")

}  // namespace level_scenarios
