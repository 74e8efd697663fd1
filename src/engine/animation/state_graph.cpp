/*
 * Moves through a graph of states, each with its clip, as parameters change. Setters go through
 * Change, which raises `_hasNews`; Animate then tries the transitions, advances the clip, goes on
 * to the state's `Next` at the clip's end, and poses the rig. Without news, a graph with no state
 * or a finished clip returns early, so code that changes a parameter or the state has to raise the
 * flag. Triggers are numbered as they are set, which gives their order of use.
 */
#include "engine/animation/state_graph.h"

#include "engine/animation/rig.h"
#include "engine/core/register.h"

namespace engine {

ENGINE_REGISTER(StateGraph)

void StateGraph::SetTrigger(std::string_view name) {
    // Counting from 1 leaves 0 free for "not set". Setting a trigger again moves it behind those
    // set since.
    if (Parameter* parameter = Change(name)) parameter->TriggeredAt = ++_triggerCount;
}

void StateGraph::ResetTrigger(std::string_view name) {
    if (Parameter* parameter = Change(name)) parameter->TriggeredAt = 0;
}

void StateGraph::SetFloat(std::string_view name, float value) {
    if (Parameter* parameter = Change(name)) parameter->Value = value;
}

float StateGraph::GetFloat(std::string_view name) const {
    return ValueOr(Animations().FindParameter(name), 0.f);
}

void StateGraph::Play(std::string_view state, std::optional<float> share) {
    if (const auto index = Animations().FindState(state)) Enter(*index, share);
}

std::string_view StateGraph::CurrentState() const {
    return _state ? Animations().States()[*_state].Name : std::string_view();
}

void StateGraph::OnEnabled() {
    RigDriver::OnEnabled();
    // A state chosen by Play while the graph was inactive is kept.
    if (!_state) Play(Animations().Start());
    // Poses the nodes at once instead of at the next turn.
    Advance(0.f);
}

void StateGraph::OnDisabled() {
    RigDriver::OnDisabled();
    _state.reset();
    _playing = {};
    // Makes the first Animate after enabling try the transitions against the parameters that were
    // kept.
    _hasNews = true;
}

void StateGraph::Animate(float seconds, std::vector<const std::string*>& fired) {
    // Cleared before the transitions are tried, because Enter raises it again; that is how a chain
    // of flags goes on in the next frame.
    const bool hasNews = std::exchange(_hasNews, false);
    if (hasNews) TakeTransitions();
    // Most graphs rest in a state that has played out, and then cost nothing.
    if (!hasNews && !_playing.IsFading() && (!_state || _playing.Current.IsFinished())) return;

    const auto& states = Animations().States();
    if (_state) {
        const GraphState& state = states[*_state];
        // Read anew for each pose, so a changed parameter alters the speed of a running clip. The
        // clip that fades out keeps its last speed.
        _playing.Current.Speed = ValueOr(state.Speed, 1.f);
        if (_playing.Advance(seconds, fired) && state.Next) Enter(*state.Next);
    }
    // Enter may just have changed `_state`, so the offset is looked up afresh.
    Bones().Lay(_playing, _state ? ValueOr(states[*_state].Offset, 0.f) : 0.f);
    Bones().Apply();
}

// Every trigger that can be used is used now. Flags could lead round in a circle, so they make one move a frame.
void StateGraph::TakeTransitions() {
    // ReadySince indexes the parameters unchecked, so there must be one for each that the set
    // knows.
    _parameters.resize(Animations().ParameterCount());
    bool movedByFlags = false;
    while (true) {
        const GraphTransition* chosen = nullptr;
        int earliest = 0;
        for (const GraphTransition& transition : Animations().Transitions()) {
            const std::optional<int> since = ReadySince(transition);
            // The lowest number wins, and the first listed among equals: of 4, 2 and 0 it takes 0,
            // the one that needs no trigger, unless flags have already made their move.
            if (!since || (*since == 0 && movedByFlags) || (chosen && *since >= earliest)) continue;
            chosen = &transition;
            earliest = *since;
        }
        if (!chosen) return;
        // Each round uses up a trigger or the single move by flags, so the loop ends.
        for (const auto& condition : chosen->When) _parameters[condition.Parameter].TriggeredAt = 0;
        movedByFlags |= earliest == 0;
        Enter(chosen->To);
    }
}

std::optional<int> StateGraph::ReadySince(const GraphTransition& transition) const {
    // A transition without `From` may start in any state.
    if (transition.From && transition.From != _state) return std::nullopt;
    int since = 0;
    for (const auto& [index, wanted, equals] : transition.When) {
        const int triggeredAt = _parameters[index].TriggeredAt;
        const float value = ValueOr(index, 0.f);
        const bool holds = equals ? value == static_cast<float>(*equals) : triggeredAt != 0 || value != 0.f;
        if (holds != wanted) return std::nullopt;
        // A transition that needs several triggers is ready when the last of them is set: 3 and 5
        // give 5.
        since = std::max(since, triggeredAt);
    }
    // Only a trigger starts the present state over.
    return since == 0 && transition.To == _state ? std::nullopt : std::optional(since);
}

void StateGraph::Enter(std::size_t index, std::optional<float> share) {
    const GraphState& state = Animations().States()[index];
    Playhead playhead{state.Clip, state.Clip && state.Clip->Loops};
    // A share of 0.5 in a clip of 2 seconds starts at 1 second.
    playhead.Time = share.value_or(state.StartAt) * playhead.Length();
    // With no state before it there is nothing to fade from.
    _playing.SwitchTo(playhead, _state ? state.Mix : 0.f);
    _state = index;
    _hasNews = true;
}

StateGraph::Parameter* StateGraph::Change(std::string_view name) {
    const auto index = Animations().FindParameter(name);
    if (!index) return nullptr;
    _parameters.resize(Animations().ParameterCount());
    _hasNews = true;
    return &_parameters[*index];
}

float StateGraph::ValueOr(std::optional<std::size_t> parameter, float otherwise) const {
    // The list stays empty until a parameter is changed or transitions are tried, and counts as
    // unset until then. A value set to 0 is not unset: it stops a clip whose speed it gives.
    return parameter && *parameter < _parameters.size() ? _parameters[*parameter].Value.value_or(otherwise) : otherwise;
}

}  // namespace engine
