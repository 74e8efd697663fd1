#include "battle/core.h"
#include "engine/core/callback_list.h"
#include "engine/core/register.h"
#include "scenarios/level_director.h"
#include "scenarios/scene/level_scenario_trigger_base.h"

namespace level_scenarios {

/// Makes calls in the scene when a trigger is set. With an actor it hears only the triggers that name that actor, and
/// without one only those that name none.
class LevelScenarioTriggerListener final : public LevelScenarioTriggerBase, public ITriggerListener {
public:
    struct ListenerSettings : TriggerSettings {
        engine::CallbackList Listener;  // may pass the trigger's id on
        ENGINE_FIELDS(ListenerSettings, TriggerSettings, Listener)
    };

    void OnCreated() override {
        LevelScenarioTriggerBase::OnCreated();
        for (const ListenerSettings& entry : _triggers) {
            if (!entry.IsValid()) LogInvalidTrigger();
        }
    }

    void OnEnabled() override { TryListen(); }
    void OnLateUpdate() override { TryListen(); }

    void OnDisabled() override {
        if (core::Core::IsInBattleState()) core::Core::Instance().LevelDirector().RemoveTriggerListener(this);
        _listenTriggers = false;
        ResetTriggers(_triggers);
    }

    void OnTrigger(const std::string& trigger, const std::string& actor) override {
        const bool isAddressed = actor.empty() ? !Actor : Actor && Actor->Name() == actor;
        if (!isAddressed || !_listenTriggers) return;
        for (ListenerSettings& entry : _triggers) {
            if (entry.Id == trigger && entry.Activate()) entry.Listener.Invoke(engine::Json(trigger));
        }
    }

private:
    void TryListen() {
        if (_listenTriggers || !core::Core::IsInBattleState()) return;
        _listenTriggers = true;
        core::Core::Instance().LevelDirector().AddTriggerListener(this);
    }

    std::vector<ListenerSettings> _triggers;
    bool _listenTriggers = false;
    ENGINE_FIELDS(LevelScenarioTriggerListener, LevelScenarioTriggerBase, _triggers)
};

ENGINE_REGISTER(LevelScenarioTriggerListener)

}  // namespace level_scenarios
