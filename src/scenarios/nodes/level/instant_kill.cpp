/*
 * Makes up to two calls to the level helper, one for each kind of target that is listed, and then
 * ends.
 */
#include "battle/utils/level_helper.h"
#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Clears the field of enemies, of their bullets, or of both.
class InstantKill final : public LevelScenarioActionNode {
public:
    enum class Mode { Enemies = 1, EnemyBullets = 2 };
    ENGINE_NESTED_ENUM(Mode, Enemies, EnemyBullets)

private:
    Task<bool> ExecuteInternal(Context) override {
        if (std::ranges::count(_mode, Mode::Enemies) > 0) core::LevelHelper::InstantKillEnemies();
        if (std::ranges::count(_mode, Mode::EnemyBullets) > 0) core::LevelHelper::InstantKillEnemyBullets();
        return Done();
    }

    // Both kinds are cleared by default. An empty list clears nothing, and a kind listed twice is
    // still cleared once, as only its presence is tested.
    std::vector<Mode> _mode{Mode::Enemies, Mode::EnemyBullets};
    ENGINE_FIELDS(InstantKill, LevelScenarioActionNode, _mode)
};

ENGINE_REGISTER(InstantKill, "LevelScenarios.Nodes.Level.InstantKill")

}  // namespace level_scenarios
