/*
 * Sets the zoom step on the battle camera and ends at once, so what follows in the scenario may
 * begin while the camera is still moving.
 */
#include "battle/camera/camera_follow.h"
#include "battle/core.h"
#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Glides the camera to another of its zoom steps.
class SetCameraZoom final : public LevelScenarioActionNode {
    Task<bool> ExecuteInternal(Context) override {
        core::Core::Instance().Camera()->SetZoom(_zoom);
        return Done();
    }

    core::ZoomId _zoom = core::ZoomId::Zoom1;
    ENGINE_FIELDS(SetCameraZoom, LevelScenarioActionNode, _zoom)
};

ENGINE_REGISTER(SetCameraZoom, "LevelScenarios.Nodes.Level.SetCameraZoom")

}  // namespace level_scenarios
