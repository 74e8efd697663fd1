/*
 * Turns enabling, disabling, frame updates and contacts into triggers sent to the level director.
 * Each event passes Raise or Touch, which drop it unless its kind is listed in _events, and then
 * InLevel, which runs it at once in the battle state or queues it for OnLateUpdate. Activate then
 * applies the entry's own checks before Send.
 */
#include "battle/core.h"
#include "engine/core/register.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "scenarios/level_director.h"
#include "scenarios/scene/level_scenario_trigger_base.h"

namespace level_scenarios {

/// Sets triggers when its node is switched on or off, is touched, or in every frame. What happens before the level
/// exists is made up for, in order, once it does.
class LevelScenarioTriggerSetter final : public LevelScenarioTriggerBase, public engine::IContactListener {
public:
    enum class EventOptions { WhenEnabled = 1, WhenDisabled = 2, EveryUpdate = 4, ContactBegin = 8, ContactEnd = 16 };
    ENGINE_NESTED_ENUM(EventOptions, WhenEnabled, WhenDisabled, EveryUpdate, ContactBegin, ContactEnd)

    struct CollisionTriggerSettings : TriggerSettings {
        engine::LayerMask LayerMask;
        ENGINE_FIELDS(CollisionTriggerSettings, TriggerSettings, LayerMask)
    };

    /// For other components' callbacks. No limit or cooldown applies.
    void SetTrigger(const std::string& trigger) {
        if (trigger.empty()) return engine::LogError("{} trying to set invalid trigger", Node().Name());
        // The id is captured by copy, since the action may run after the caller's string is gone.
        InLevel([this, trigger] { Send(trigger); });
    }

    void OnEnabled() override { Raise(EventOptions::WhenEnabled, _whenEnabled); }
    void OnUpdate() override { Raise(EventOptions::EveryUpdate, _everyUpdate); }

    // Entries are raised before the reset, so in battle they are judged by the counts gathered so
    // far. A queued action runs later and meets the entries already reset.
    void OnDisabled() override {
        Raise(EventOptions::WhenDisabled, _whenDisabled);
        for (auto* entries : {&_whenEnabled, &_whenDisabled, &_everyUpdate}) ResetTriggers(*entries);
        for (auto* entries : {&_contactBegin, &_contactEnd}) ResetTriggers(*entries);
    }

    void OnLateUpdate() override {
        if (!core::Core::IsInBattleState()) return;
        // The queue is emptied before its actions run, so each runs once, and one that queues more
        // does not disturb the list being walked.
        for (const Callback<>& action : std::exchange(_deferredActions, {})) action();
    }

    void OnTriggerEntered(engine::Collider& other) override { Touch(EventOptions::ContactBegin, _contactBegin, other); }
    void OnTriggerExited(engine::Collider& other) override { Touch(EventOptions::ContactEnd, _contactEnd, other); }
    // Solid contacts share the entries and event options of trigger volumes.
    void OnContactEntered(const engine::Contact& contact) override { OnTriggerEntered(contact.Other); }
    void OnContactExited(const engine::Contact& contact) override { OnTriggerExited(contact.Other); }

private:
    bool Has(EventOptions event) const { return std::ranges::count(_events, event) > 0; }

    template <class Action>
    void InLevel(Action action) {
        // Limits and cooldowns are checked inside the action, so queued work is judged by the time
        // at which it runs, not at which it was queued.
        if (core::Core::IsInBattleState()) return action();
        _deferredActions.emplace_back(this, std::move(action));
    }

    void Raise(EventOptions event, std::vector<TriggerSettings>& entries) {
        if (!Has(event)) return;
        // Capturing the list by reference relies on it being a member of this component; a local
        // list would dangle once queued.
        InLevel([this, &entries] {
            for (TriggerSettings& entry : entries) Activate(entry);
        });
    }

    void Touch(EventOptions event, std::vector<CollisionTriggerSettings>& entries, const engine::Collider& other) {
        if (!Has(event)) return;
        // The layer is read at the moment of contact, because the other collider may have changed
        // or gone by the time a queued action runs.
        InLevel([this, &entries, layer = other.Node().GetLayer()] {
            for (CollisionTriggerSettings& entry : entries) {
                if (entry.LayerMask.Contains(layer)) Activate(entry);
            }
        });
    }

    void Activate(TriggerSettings& entry) {
        if (!entry.IsValid()) return LogInvalidTrigger();
        if (entry.Activate()) Send(entry.Id);
    }

    void Send(const std::string& trigger) const {
        // An empty name stands for no actor, and only listeners without an actor accept it.
        core::Core::Instance().LevelDirector().SetTrigger(trigger, Actor ? Actor->Name() : std::string());
    }

    std::vector<EventOptions> _events;
    std::vector<TriggerSettings> _whenEnabled, _whenDisabled, _everyUpdate;
    std::vector<CollisionTriggerSettings> _contactBegin, _contactEnd;
    std::vector<Callback<>> _deferredActions;
    ENGINE_FIELDS(LevelScenarioTriggerSetter, LevelScenarioTriggerBase, _events, _whenEnabled, _whenDisabled,
                  _everyUpdate, _contactBegin, _contactEnd)
};

ENGINE_REGISTER(LevelScenarioTriggerSetter)
ENGINE_OPERATION(LevelScenarioTriggerSetter, SetTrigger)

}  // namespace level_scenarios
