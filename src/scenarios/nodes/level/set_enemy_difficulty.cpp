/*
 * Gathers stat changes by enemy id and passes them to the difficulty manager in one call, along
 * with the flag for additive changes. EntryTable uses IsValid to filter the entries and Changes to
 * make their values.
 */
#include "battle/core.h"
#include "battle/managers/enemy_difficulty_manager.h"
#include "engine/core/register.h"
#include "scenarios/nodes/level/entry_table.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Scales the stats of the enemies of some kinds that come from now on.
class SetEnemyDifficulty final : public LevelScenarioActionNode {
public:
    // The flag tells "leave this stat alone" from a value of 0, which is passed on as a real
    // change.
    struct EnemyFactor {
        bool Change = false;
        float Value = 0.f;
        ENGINE_RECORD(EnemyFactor, Change, Value)
    };

    struct EnemyFactors {
        std::string EnemyID;
        EnemyFactor HealthMax, Attack, Defence;

        // An entry without an id or without a change is left out before keys are compared, so it
        // can't clash with another.
        bool IsValid() const { return !EnemyID.empty() && !Changes().empty(); }
        // With only HealthMax switched on, at 2, the result holds that one stat and leaves out the
        // others.
        core::EnemyDifficultyManager::Factors Changes() const {
            core::EnemyDifficultyManager::Factors changes;
            if (HealthMax.Change) changes[core::EnemyStatType::HealthMax] = HealthMax.Value;
            if (Attack.Change) changes[core::EnemyStatType::Attack] = Attack.Value;
            if (Defence.Change) changes[core::EnemyStatType::Defence] = Defence.Value;
            return changes;
        }
        ENGINE_RECORD(EnemyFactors, EnemyID, HealthMax, Attack, Defence)
    };

private:
    Task<bool> ExecuteInternal(Context) override {
        const auto factors = EntryTable(_factors, &EnemyFactors::EnemyID, &EnemyFactors::Changes);
        core::Core::Instance().EnemyDifficultyManager().EnemyDifficultyChanged(factors, _additive);
        return Done();
    }

    bool _additive = false;
    std::vector<EnemyFactors> _factors;
    ENGINE_FIELDS(SetEnemyDifficulty, LevelScenarioActionNode, _additive, _factors)
};

ENGINE_REGISTER(SetEnemyDifficulty, "LevelScenarios.Nodes.Level.SetEnemyDifficulty")

}  // namespace level_scenarios
