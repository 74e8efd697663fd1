/*
 * Registers the actor with the director under its name and takes it back on disabling or renaming.
 * Outside the battle state registering only raises a flag, and the late update tries again until
 * it succeeds.
 */
#include "scenarios/scene/level_scenario_actor.h"

#include "battle/core.h"
#include "engine/core/register.h"
#include "scenarios/level_director.h"

namespace level_scenarios {

using core::Core;

ENGINE_REGISTER(LevelScenarioActor)

void LevelScenarioActor::SetName(std::string name) {
    if (name == _name) return;
    // Must run while Name() still returns the old name.
    Unregister();
    _name = std::move(name);
    if (IsActiveAndEnabled()) Register();
}

void LevelScenarioActor::OnLateUpdate() {
    if (_waitForRegistration) Register();
}

void LevelScenarioActor::Register() {
    if (_name.empty()) return;
    _waitForRegistration = !Core::IsInBattleState();
    if (!_waitForRegistration) Core::Instance().LevelDirector().AddActor(this);
}

void LevelScenarioActor::Unregister() {
    if (!_name.empty() && Core::IsInBattleState()) Core::Instance().LevelDirector().RemoveActor(this);
}

}  // namespace level_scenarios
