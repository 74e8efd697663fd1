#pragma once

#include <string>

#include "frame/prelude.h"
#include "scenarios/scenario_services.h"

namespace level_scenarios {

/// Gives its node a name by which the scenario knows it while it is enabled. A level's scene is loaded before the level
/// exists, so the name may be registered a few frames late.
class LevelScenarioActor : public Component, public ILevelScenarioActor {
public:
    const std::string& Name() const final { return _name; }
    void SetName(std::string name);

    void OnEnabled() override { Register(); }
    void OnDisabled() override { Unregister(); }
    void OnLateUpdate() override;

private:
    void Register();
    void Unregister();

    std::string _name;
    bool _waitForRegistration = false;
    ENGINE_FIELDS(LevelScenarioActor, Component, _name)
};

}  // namespace level_scenarios
