#include "battle/core.h"
#include "battle/ui/core_ui.h"
#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Shows a banner: one of the stock ones, or with `Custom` a text of its own.
class SetTitleAlert final : public LevelScenarioActionNode {
public:
    enum class AlertType { NewWave, Boss, CompleteTask, Custom = 100500 };
    ENGINE_NESTED_ENUM(AlertType, NewWave, Boss, CompleteTask, Custom)

private:
    Task<bool> ExecuteInternal(Context) override {
        engine::RunLogged([this] {
            core::CoreUI& hud = *core::Core::Instance().CoreUI();
            if (_alertTitleType == AlertType::Custom) {
                hud.ShowCoreAlert(/*description=*/std::string(), _title);
            } else {
                hud.ShowCoreAlert(static_cast<core::AlertTitleType>(_alertTitleType));
            }
        });
        return Done();
    }

    AlertType _alertTitleType = AlertType::NewWave;
    std::string _title;  // a text id
    ENGINE_FIELDS(SetTitleAlert, LevelScenarioActionNode, _alertTitleType, _title)
};

ENGINE_REGISTER(SetTitleAlert, "LevelScenarios.Nodes.Level.SetTitleAlert")

}  // namespace level_scenarios
