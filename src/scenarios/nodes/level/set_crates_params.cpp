/*
 * Builds a table of counts by item type and passes it, together with the spawn cooldown, to the
 * field items manager in a single call.
 */
#include "battle/core.h"
#include "battle/loot/field_items_manager.h"
#include "engine/core/register.h"
#include "scenarios/nodes/level/entry_table.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Starts crates coming, and says what they hold.
class SetCratesParams final : public LevelScenarioActionNode {
public:
    struct FieldItemSettings {
        core::FiledItemType Type{};
        int Count = 0;
        ENGINE_RECORD(FieldItemSettings, Type, Count)
    };

private:
    Task<bool> ExecuteInternal(Context) override {
        // The table is built first, so a type listed twice throws before the manager gets
        // anything. Entries with a count of 0 stay in, as there is no IsValid to drop them.
        const auto contents = EntryTable(_settings, &FieldItemSettings::Type, &FieldItemSettings::Count);
        core::Core::Instance().FieldItemsManager().SetCrateParams(_spawnCooldown, contents);
        return Done();
    }

    float _spawnCooldown = 1.f;
    std::vector<FieldItemSettings> _settings;
    ENGINE_FIELDS(SetCratesParams, LevelScenarioActionNode, _spawnCooldown, _settings)
};

ENGINE_REGISTER(SetCratesParams, "LevelScenarios.Nodes.Level.SetCratesParams")

}  // namespace level_scenarios
