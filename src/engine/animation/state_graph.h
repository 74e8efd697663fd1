#pragma once

#include "engine/animation/rig_driver.h"

namespace engine {

/// Chooses its clip by named parameters. A name may serve as trigger, flag and number at once, and unknown names are
/// harmless. Triggers stay set until a transition uses them, and are used in the order in which they were set.
/// Disabling the graph takes it back to its start and keeps the parameters.
class StateGraph final : public RigDriver {
public:
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.f : 0.f); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0.f; }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const { return Animations().FindParameter(name).has_value(); }

    /// Enters a state at once, at its own starting point or at a share of its clip. An unknown state is ignored.
    void Play(std::string_view state, std::optional<float> share = {});
    /// Empty when the graph is in none.
    std::string_view CurrentState() const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Parameter {
        std::optional<float> Value;
        int TriggeredAt = 0;  // 0 unless it is set as a trigger
    };

    void Animate(float seconds, std::vector<const std::string*>& fired) override;
    void TakeTransitions();
    /// When the transition became possible: 0 if it needs no trigger, nothing if it is not possible.
    std::optional<int> ReadySince(const GraphTransition& transition) const;
    void Enter(std::size_t index, std::optional<float> share = {});
    /// The parameter, for writing to; null for an unknown name.
    Parameter* Change(std::string_view name);
    float ValueOr(std::optional<std::size_t> parameter, float otherwise) const;

    std::vector<Parameter> _parameters;
    int _triggerCount = 0;
    bool _hasNews = true;  // a parameter or the state has changed since the transitions were tried
    std::optional<std::size_t> _state;
    CrossFade _playing;
    ENGINE_FIELDS(StateGraph, RigDriver)
};

}  // namespace engine
