/*
 * Waits in the late update until the game is on, then maps the director's goal keys to the goals
 * listed here and subscribes to three of the director's events. The events bring keys; Tell finds
 * the goal behind a key, checks that it wants this kind of call, and invokes the matching list.
 * Disabling drops the subscriptions and enabling requests them again.
 */
#include "battle/core.h"
#include "engine/core/callback_list.h"
#include "engine/core/register.h"
#include "scenarios/level_director.h"

namespace level_scenarios {

/// Makes calls in the scene when goals change, are reached or fail. It hears nothing from before the start of play.
class LevelScenarioGoalListener final : public Component {
public:
    // The options are kept in a list and matched one by one, not combined as bits.
    enum class Option { OnChange = 1, OnReach = 2, OnFail = 4 };
    ENGINE_NESTED_ENUM(Option, OnChange, OnReach, OnFail)

    struct Goal {
        std::string Id;  // the goal's name, not its key
        // A list of calls is invoked only if its option stands here; filling OnReach alone has no
        // effect.
        std::vector<Option> Options{Option::OnChange};
        engine::CallbackList OnChange, OnReach, OnFail;  // each may pass the goal's value on

        bool Has(Option option) const { return std::ranges::count(Options, option) > 0; }
        ENGINE_RECORD(Goal, Id, Options, OnChange, OnReach, OnFail)
    };

    void OnEnabled() override { _needSubscribe = true; }
    void OnDisabled() override { _subscriptions.clear(); }

    void OnLateUpdate() override {
        // The request stays raised until both conditions hold, so it is checked again in each late
        // update.
        if (!_needSubscribe || !core::Core::IsInBattleState()) return;
        if (core::Core::Instance().GameStatus() != core::Core::Status::GameOn) return;

        // The map is kept across disabling. If no name was found it is still empty, and the next
        // enabling tries again.
        if (_mapping.empty()) MapGoals();
        _needSubscribe = false;
        using Self = LevelScenarioGoalListener;
        _subscriptions.push_back(Director().OnGoalChanged.Subscribe({this, &Self::OnGoalChanged}));
        _subscriptions.push_back(Director().OnGoalsReached.Subscribe({this, &Self::OnGoalsReached}));
        _subscriptions.push_back(Director().OnGoalsFailed.Subscribe({this, &Self::OnGoalsFailed}));
    }

private:
    static LevelDirector& Director() { return core::Core::Instance().LevelDirector(); }

    void MapGoals() {
        for (const Goal& goal : _goals) {
            if (const std::string key = Director().GetGoalId(goal.Id); key.empty()) {
                engine::LogError("Can't find goal with name \"{}\"", goal.Id);
            } else {
                // Points into `_goals`, so that vector must not be resized while the map is in
                // use. Of two entries with the same name, the later one replaces the earlier.
                _mapping[key] = &goal;
            }
        }
    }

    void OnGoalChanged(const std::string& key) { Tell(key, Option::OnChange, &Goal::OnChange); }

    void OnGoalsReached(std::span<const std::string> keys) {
        for (const std::string& key : keys) Tell(key, Option::OnReach, &Goal::OnReach);
    }

    void OnGoalsFailed(std::span<const std::string> keys) {
        for (const std::string& key : keys) Tell(key, Option::OnFail, &Goal::OnFail);
    }

    // `calls` selects one of the goal's three lists, so one method serves all three events. A key
    // that is not in the map is passed over, and the value is read from the director at the time
    // of the call.
    void Tell(const std::string& key, Option option, engine::CallbackList Goal::* calls) {
        const Goal* const* goal = _mapping.TryGet(key);
        if (goal && (*goal)->Has(option)) ((*goal)->*calls).Invoke(engine::Json(Director().GetGoalInfo(key).Value));
    }

    std::vector<Goal> _goals;
    OrderedMap<std::string, const Goal*> _mapping;
    std::vector<Guard> _subscriptions;
    bool _needSubscribe = false;
    ENGINE_FIELDS(LevelScenarioGoalListener, Component, _goals)
};

ENGINE_REGISTER(LevelScenarioGoalListener)

}  // namespace level_scenarios
