#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/ordered_map.h"
#include "engine/tween/ease.h"

namespace engine {

/// Something below a rig's root that clips key. Its numbers lie side by side in a pose.
struct AnimatedTarget {
    enum class Kind {
        Transform,  ///< nine numbers: offset, angles and scale factors
        Activity,
        Field,  ///< up to four numbers, or the index of one of the `Choices`
    };

    Kind What = Kind::Transform;
    std::string Path, Component, Field;
    bool IsOptional = true;
    std::size_t FirstSlot = 0;
    std::uint32_t KeyedParts = 0;  // a bit for each slot that any clip keys
    std::vector<Json> Choices;     // the keyed values that are not numbers: flags, names, sprite keys
};

/// One number of a pose over the length of a clip.
struct AnimationCurve {
    struct Key {
        float Time, Value;
        Ease Arrival;
    };

    std::size_t Target = 0, Part = 0;
    bool Switches = false;  // at its keys, instead of moving between them
    std::vector<Key> Keys;

    float Evaluate(float time) const;
};

struct AnimationClip {
    std::string Name;
    float Length = 0.f;
    bool Loops = false;
    std::vector<AnimationCurve> Curves;
    std::vector<std::pair<float, std::string>> Events;  // in order of time
};

struct GraphState {
    std::string Name;
    const AnimationClip* Clip = nullptr;
    float StartAt = 0.f, Mix = 0.f;
    std::optional<std::size_t> Next;           // a state
    std::optional<std::size_t> Speed, Offset;  // parameters
};

struct GraphTransition {
    struct Condition {
        std::size_t Parameter;
        bool Wanted;
        std::optional<int> Equals;  // without it, any value but 0 holds
    };

    std::optional<std::size_t> From;
    std::size_t To = 0;
    std::vector<Condition> When;
};

/// The clips of a rig and the state graph over them, as described in docs/animation.md. Rigs share it.
class AnimationSet final {
public:
    /// Null when there is none of that name.
    const AnimationClip* FindClip(std::string_view name) const;
    std::optional<std::size_t> FindState(std::string_view name) const;
    std::optional<std::size_t> FindParameter(std::string_view name) const;

    const std::string& Start() const { return start; }
    const std::vector<AnimationClip>& Clips() const { return _clips; }
    const std::vector<GraphState>& States() const { return _states; }
    const std::vector<GraphTransition>& Transitions() const { return _transitions; }
    std::size_t ParameterCount() const { return _parameters.size(); }
    const std::vector<AnimatedTarget>& Targets() const { return _targets; }
    std::size_t SlotCount() const { return _slotCount; }

    void OnFieldsSet();

private:
    // The document as it is written. It is compiled into the tables below.
    struct ClipText {
        float length = 0.f;
        bool loop = false;
        Ease ease = Ease::InOutSine;
        OrderedMap<std::string, Json> keys;
        OrderedMap<std::string, std::string> events;
        ENGINE_RECORD(ClipText, length, loop, ease, keys, events)
    };
    struct StateText {
        std::string clip, next, speed, offset;
        float at = 0.f, mix = 0.f;
        ENGINE_RECORD(StateText, clip, next, speed, offset, at, mix)
    };
    struct TransitionText {
        std::string from, to;
        std::vector<std::string> when;
        ENGINE_RECORD(TransitionText, from, to, when)
    };

    void CompileClip(const std::string& name, const ClipText& text);
    void CompileKeys(AnimationClip& clip, std::string_view address, const Json& keys, Ease ease);
    void CompileGraph();
    std::size_t AddTarget(const AnimatedTarget& target);
    std::size_t AddParameter(std::string_view name);
    std::size_t RequireState(std::string_view name) const;

    std::string start;
    OrderedMap<std::string, ClipText> clips;
    OrderedMap<std::string, StateText> states;
    std::vector<TransitionText> transitions;

    std::vector<AnimationClip> _clips;
    std::vector<GraphState> _states;
    std::vector<GraphTransition> _transitions;
    std::vector<std::string> _parameters;
    std::vector<AnimatedTarget> _targets;
    std::size_t _slotCount = 0;
    ENGINE_RECORD(AnimationSet, start, clips, states, transitions)
};

}  // namespace engine
