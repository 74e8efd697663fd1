#pragma once

#include <string>
#include <vector>

#include "frame/prelude.h"
#include "scenarios/scenario_services.h"

namespace level_scenarios {

/// What the scene's trigger setters and listeners share: the actor that they speak for, and entries that fire under a
/// limit and a cooldown.
class LevelScenarioTriggerBase : public Component {
public:
    enum class TriggerOptions { HasLimit = 1, HasCooldown = 2, AutoResetLimit = 256, AutoResetCooldown = 512 };
    ENGINE_NESTED_ENUM(TriggerOptions, HasLimit, HasCooldown, AutoResetLimit, AutoResetCooldown)

    struct TriggerSettings {
        std::string Id;
        std::vector<TriggerOptions> Options{TriggerOptions::AutoResetLimit, TriggerOptions::AutoResetCooldown};
        int Limit = 1;
        float Cooldown = 0.f;
        int ActivationCount = 0;
        float LastActivationTime = -100500.f;

        bool IsValid() const { return !Id.empty(); }
        bool Has(TriggerOptions option) const { return std::ranges::count(Options, option) > 0; }
        /// Tells whether the entry may fire now, and if so counts it as fired.
        bool Activate();
        /// Forgets whatever the options say is forgotten when the component is disabled.
        void AutoReset();
        ENGINE_RECORD(TriggerSettings, Id, Options, Limit, Cooldown)
    };

    void OnCreated() override;

protected:
    template <std::derived_from<TriggerSettings> Entry>
    static void ResetTriggers(std::vector<Entry>& entries) {
        for (Entry& entry : entries) entry.AutoReset();
    }

    void LogInvalidTrigger() const;

    /// May be empty.
    Ref<ILevelScenarioActor> Actor;

private:
    Ref<SceneObject> _actor;  // the node of the actor, when it is not this one
    ENGINE_FIELDS(LevelScenarioTriggerBase, Component, _actor)
};

}  // namespace level_scenarios
