/*
 * Runs a scenario and keeps the goal values, trigger listeners and actors that its nodes work
 * with. A goal write changes the stored value at once but only queues the goal's key, and Update
 * later emits the queued keys as signals; a trigger reaches its listeners inside the call.
 * StartScenario registers the goals, waits a frame, executes the scenario with this object as its
 * services, then flushes the queue and collects the results.
 */
#include "scenarios/level_director.h"

#include "scenarios/level_scenario.h"

namespace level_scenarios {
namespace {

template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
    if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

}  // namespace

Task<std::vector<GoalResult>> LevelDirector::StartScenario(std::shared_ptr<LevelScenario> scenario,
                                                           CancellationToken token) {
    std::vector<GoalResult> results;
    if (_started || !scenario) {
        engine::LogError("{}", _started ? "LevelDirector is already started" : "Missing argument: scenario");
        co_return results;
    }
    _started = true;
    // Created after the early return, so a refused second call neither clears the flag nor stops
    // the timer of the run in progress.
    const Guard running([this] {
        _started = false;
        _timer.Stop();
    });
    _goals.clear();
    _goalEvents.Clear();
    Register(scenario->OptionalGoals(), false);
    // Registered last, so a required goal replaces an optional one that has the same unique id.
    Register(scenario->RequiredGoals(), true);

    co_await engine::NextFrame();
    _timer.Start();
    co_await scenario->Execute(LevelScenarioNode::Context(*this, *this, *this, *this, _timer, token));
    // Tells the changes still queued when the scenario ended. This has to come while _started is
    // set, or Update would return at once. The scenario's own outcome is not used: the results
    // come from the goal values.
    Update();

    for (const auto& [key, entry] : _goals)
        results.push_back({entry.Goal, entry.Required, entry.Goal.GetStatus(entry.Value)});
    co_return results;
}

void LevelDirector::Register(std::span<const Goal> goals, bool required) {
    for (const Goal& goal : goals) {
        // An invalid goal is left out without a message here; later writes to its key are logged
        // by FindForWrite.
        if (goal.IsValid()) _goals[goal.UniqueId()] = {goal, required, goal.EstimateValue(goal.StartValue())};
    }
}

void LevelDirector::Update() {
    // Checking Changed is enough, because SetGoalValue puts a key there whenever it adds one to
    // Reached or Failed.
    if (!_started || _goalEvents.Changed.empty()) return;
    std::swap(_goalEvents, _eventsBeingTold);  // what the handlers write is told in the next frame
    for (const std::string& goal : _eventsBeingTold.Changed) OnGoalChanged.Emit(goal);
    if (!_eventsBeingTold.Reached.empty()) OnGoalsReached.Emit(_eventsBeingTold.Reached);
    if (!_eventsBeingTold.Failed.empty()) OnGoalsFailed.Emit(_eventsBeingTold.Failed);
    // Leaves this buffer empty, so that the next swap hands the writers an empty queue.
    _eventsBeingTold.Clear();
}

void LevelDirector::GoalEvents::Clear() {
    Changed.clear();
    Reached.clear();
    Failed.clear();
}

void LevelDirector::AddGoalPoints(const std::string& goal, int points) {
    if (Entry* entry = FindForWrite(goal, "add", points)) {
        // The sum is made in double because two ints can overflow, as 2147483647 + 1 would.
        SetGoalValue(*entry, engine::TruncateToInt(static_cast<double>(entry->Value) + points));
    }
}

void LevelDirector::SetGoalPoints(const std::string& goal, int points) {
    if (Entry* entry = FindForWrite(goal, "set", points)) SetGoalValue(*entry, points);
}

LevelDirector::Entry* LevelDirector::FindForWrite(const std::string& goal, std::string_view verb, int points) {
    Entry* entry = _goals.TryGet(goal);
    if (!entry) engine::LogError("Try to {} {} points to {} goal", verb, points, goal.empty() ? "unknown" : goal);
    return entry;
}

// Queues a key at most once per list between updates, however many writes there are. A goal that
// is already reached is queued as reached again by a later write that keeps it there, and one that
// swings between two updates can be in both Reached and Failed.
void LevelDirector::SetGoalValue(Entry& entry, int value) {
    const std::string& key = entry.Goal.UniqueId();
    const LevelGoalStatus status = entry.Goal.GetStatus(value);
    if (status == LevelGoalStatus::Success) AddOnce(_goalEvents.Reached, key);
    if (status == LevelGoalStatus::Failure) AddOnce(_goalEvents.Failed, key);
    AddOnce(_goalEvents.Changed, key);
    entry.Value = entry.Goal.EstimateValue(value);
}

// The pointer in the result leads into _goals, so it must not be kept past the next StartScenario,
// which clears them.
GoalValue LevelDirector::GetGoalValue(const std::string& goal) const {
    const Entry* entry = _goals.TryGet(goal);
    return entry ? GoalValue{&entry->Goal, entry->Value} : GoalValue{};
}

GoalInfo LevelDirector::GetGoalInfo(const std::string& id) const {
    const Entry* entry = _goals.TryGet(id);
    return entry ? GoalInfo{&entry->Goal, entry->Required, entry->Value} : GoalInfo{};
}

std::vector<std::string> LevelDirector::GetGoalIds() const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : _goals) keys.push_back(key);
    return keys;
}

std::string LevelDirector::GetGoalId(const std::string& goalName) const {
    for (const auto& [key, entry] : _goals) {
        if (entry.Goal.Id() == goalName) return key;
    }
    return {};
}

void LevelDirector::SetTrigger(const std::string& trigger, const std::string& actor) {
    if (trigger.empty()) return;
    // Listeners may come, go and set triggers of their own meanwhile, so each call walks a copy. The copies are kept
    // for the next calls, which then allocate nothing.
    std::vector<Ref<ITriggerListener>> listeners;
    if (!_spareListenerLists.empty()) {
        // Taken out of the spare lists, so a nested SetTrigger gets a different one and cannot
        // disturb this walk.
        listeners = std::move(_spareListenerLists.back());
        _spareListenerLists.pop_back();
    }
    listeners.assign(_triggerListeners.begin(), _triggerListeners.end());
    for (const Ref<ITriggerListener>& listener : listeners) {
        // A listener removed during the walk is still called, as the copy holds it.
        if (listener) engine::RunLogged([&] { listener->OnTrigger(trigger, actor); });
    }
    listeners.clear();
    _spareListenerLists.push_back(std::move(listeners));
}

void LevelDirector::AddTriggerListener(Ref<ITriggerListener> listener) {
    if (listener) AddOnce(_triggerListeners, listener);
}

void LevelDirector::RemoveTriggerListener(Ref<ITriggerListener> listener) {
    std::erase(_triggerListeners, listener);
}

void LevelDirector::AddActor(Ref<ILevelScenarioActor> actor) {
    if (!actor || actor->Name().empty()) return;
    // The first actor keeps the name.
    if (GetActor(actor->Name())) return engine::LogError("Multiple actors with name \"{}\"!", actor->Name());
    _actors[actor->Name()] = actor;
}

void LevelDirector::RemoveActor(Ref<ILevelScenarioActor> actor) {
    // Compares the actor itself and not just its name, so a duplicate that AddActor refused cannot
    // remove the one that is registered.
    if (actor && GetActor(actor->Name()) == actor) _actors.erase(actor->Name());
}

Ref<ILevelScenarioActor> LevelDirector::GetActor(const std::string& id) const {
    const auto* actor = _actors.TryGet(id);
    return actor ? *actor : nullptr;
}

void LevelDirector::Start(LevelScenarioNode& node) {
    // For a node that is not a trigger listener the cast gives null, which AddTriggerListener
    // ignores.
    AddTriggerListener(dynamic_cast<ITriggerListener*>(&node));
}
void LevelDirector::End(LevelScenarioNode& node) {
    RemoveTriggerListener(dynamic_cast<ITriggerListener*>(&node));
}

}  // namespace level_scenarios
