/*
 * Decides whether a trigger entry may fire and finds the actor that a component speaks for.
 * Activate both asks and records, so a caller fires the entry only when it returns true.
 */
#include "scenarios/scene/level_scenario_trigger_base.h"

#include "engine/core/register.h"

namespace level_scenarios {

ENGINE_REGISTER(LevelScenarioTriggerBase)

bool LevelScenarioTriggerBase::TriggerSettings::Activate() {
    // A refused call changes nothing. With a limit of 1, the first call raises the count to 1 and
    // the second is refused, as 1 >= 1.
    if (Has(TriggerOptions::HasLimit) && ActivationCount >= Limit) return false;
    if (Has(TriggerOptions::HasCooldown) && LastActivationTime > Clock::Now() - Cooldown) return false;
    LastActivationTime = Clock::Now();
    ++ActivationCount;
    return true;
}

void LevelScenarioTriggerBase::TriggerSettings::AutoReset() {
    if (Has(TriggerOptions::AutoResetLimit)) ActivationCount = 0;
    // The lowest float lies before any cooldown window, so the next call passes.
    if (Has(TriggerOptions::AutoResetCooldown)) LastActivationTime = std::numeric_limits<float>::lowest();
}

void LevelScenarioTriggerBase::OnCreated() {
    if (_actor) Actor = _actor->Get<ILevelScenarioActor>();
    // Also reached when the assigned node carries no actor.
    if (!Actor) Actor = Node().Get<ILevelScenarioActor>();
}

void LevelScenarioTriggerBase::LogInvalidTrigger() const {
    engine::LogError("{} has an invalid trigger set in component {}", Node().Name(),
                     engine::ShortNameOf(typeid(*this)));
}

}  // namespace level_scenarios
