/*
 * Turns the authored list into a table of counts by crate type and gives it to the field items
 * manager in one call.
 */
#include "battle/core.h"
#include "battle/loot/field_items_manager.h"
#include "engine/core/register.h"
#include "scenarios/nodes/level/entry_table.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Says which sizes of boss crate are handed out.
class SetBossCratesParams final : public LevelScenarioActionNode {
public:
    struct BossCrateSettings {
        core::BossCrateType Type{};
        int Count = 0;
        ENGINE_RECORD(BossCrateSettings, Type, Count)
    };

private:
    Task<bool> ExecuteInternal(Context) override {
        // A type listed twice throws here, before the manager is touched. The settings have no
        // IsValid, so an entry with a count of 0 is passed on too.
        const auto sizes = EntryTable(_settings, &BossCrateSettings::Type, &BossCrateSettings::Count);
        core::Core::Instance().FieldItemsManager().SetBossCrateParams(sizes);
        return Done();
    }

    std::vector<BossCrateSettings> _settings;
    ENGINE_FIELDS(SetBossCratesParams, LevelScenarioActionNode, _settings)
};

ENGINE_REGISTER(SetBossCratesParams, "LevelScenarios.Nodes.Level.SetBossCratesParams")

}  // namespace level_scenarios
