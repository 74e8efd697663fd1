/*
 * Compiles the written clips, states and transitions of a set into flat tables that refer to one
 * another mostly by index, and samples the resulting curves. OnFieldsSet compiles the clips first,
 * then builds the state graph, whose states hold pointers into _clips. Targets and parameters are
 * shared between users: AddTarget and AddParameter return the index of a matching entry or append
 * a new one. Input that does not fit ends in a DataError, to which CompileClip adds the clip and
 * the place in it.
 */
#include "engine/animation/animation_set.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/register.h"

namespace engine {
namespace {

using Kind = AnimatedTarget::Kind;

/// The run of a target's slots that a property stands for.
struct Parts {
    std::size_t First = 0, Count = 1;
};

// Slots 0 to 2 are the position, 3 to 5 the angles and 6 to 8 the scale, which makes the nine that
// AddTarget reserves. CompileKeys recognises a whole scale by its run {6, 3}, so these numbers
// have to change together.
constexpr std::pair<std::string_view, Parts> TransformProperties[] = {
    {"position", {0, 3}}, {"x", {0}},        {"y", {1}},      {"z", {2}},      {"angleX", {3}}, {"angleY", {4}},
    {"angle", {5}},       {"scale", {6, 3}}, {"scaleX", {6}}, {"scaleY", {7}}, {"scaleZ", {8}}};

// Splits at the first mark, so "a.b.c" gives "a" and "b.c". Without a mark the second half is
// empty.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char mark) {
    const std::size_t place = text.find(mark);
    return {text.substr(0, place), place == std::string_view::npos ? "" : text.substr(place + 1)};
}

// Takes "?Arm/Hand:angle" apart into an optional target with the path "Arm/Hand" and slot 5. A
// property that is neither in the table nor "active" is read as component.field, with an optional
// letter for one part of it.
std::pair<AnimatedTarget, Parts> ParseAddress(std::string_view address) {
    AnimatedTarget target;
    target.IsOptional = address.starts_with('?');
    const auto [path, property] = SplitAt(address.substr(target.IsOptional ? 1 : 0), ':');
    target.Path = path;
    for (const auto& [name, parts] : TransformProperties) {
        if (name == property) return {target, parts};
    }
    if (property == "active") {
        target.What = Kind::Activity;
        return {target, {}};
    }

    const auto [component, rest] = SplitAt(property, '.');
    const auto [field, part] = SplitAt(rest, '.');
    // Both sets of letters share one string: "a" is found at 7, and 7 % 4 gives part 3, the same
    // as "w". The size is checked because find would also match a run such as "xyz".
    const std::size_t letter = part.size() == 1 ? std::string_view("xyzwrgba").find(part) : std::string_view::npos;
    if (field.empty() || (!part.empty() && letter == std::string_view::npos)) throw DataError("no such property");
    target.What = Kind::Field;
    target.Component = component;
    target.Field = field;
    return {target, part.empty() ? Parts{0, 4} : Parts{letter % 4}};
}

float ParseTime(std::string_view text, float length) {
    float time = 0.f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), time);
    // The whole text has to be a number, so "1.5s" fails. The range test is negated so that NaN,
    // for which both comparisons are false, fails too.
    if (error != std::errc() || end != text.data() + text.size() || !(time >= 0.f && time <= length))
        throw DataError(fmt::format("\"{}\" is no time within the clip", text));
    return time;
}

// Value points into the Json that ParseKeys was given, which has to outlive the key.
struct WrittenKey {
    float Time;
    Ease Arrival;
    const Json* Value;
};

std::vector<WrittenKey> ParseKeys(const Json& keys, float length, Ease ease) {
    std::vector<WrittenKey> parsed;
    if (keys.IsArray()) {
        // Spreads the values evenly: four of them in a clip of 3 seconds land at 0, 1, 2 and 3.
        // Counting at least two keeps a lone value from dividing by zero and puts it at 0.
        const auto gaps = static_cast<float>(std::max<std::size_t>(keys.AsArray().size(), 2) - 1);
        for (const Json& value : keys.AsArray())
            parsed.push_back({length * (static_cast<float>(parsed.size()) / gaps), ease, &value});
    } else if (keys.IsObject()) {
        // A label is a time, optionally followed by a space and an ease that replaces the clip's
        // own for this key.
        for (const auto& [label, value] : keys.AsObject()) {
            const auto [time, easeName] = SplitAt(label, ' ');
            const std::optional<Ease> arrival = easeName.empty() ? ease : ParseEnum<Ease>(easeName);
            if (!arrival) detail::ThrowUnknownName(easeName, typeid(Ease));
            parsed.push_back({ParseTime(time, length), *arrival, &value});
        }
        // Evaluate relies on ascending times. Keys at the same time keep their written order,
        // which makes the value jump there.
        std::ranges::stable_sort(parsed, {}, &WrittenKey::Time);
    } else {
        // A bare value becomes a single key, which Evaluate holds over the whole clip.
        parsed.push_back({0.f, ease, &keys});
    }
    if (parsed.empty()) throw DataError("there are no keys");
    return parsed;
}

/// Empty for a value that is no number, vector or colour.
std::vector<float> NumbersOf(const Json& value) {
    std::vector<float> numbers;
    if (value.IsNumber()) numbers = {value.AsFloat()};
    if (value.IsArray()) {
        for (const Json& part : value.AsArray()) numbers.push_back(part.AsFloat());
    }
    // A string that parses as a colour gives four numbers. Other strings leave the list empty,
    // which CompileKeys takes as a choice when the target is a field.
    if (const auto color = value.IsString() ? Color::Parse(value.AsString()) : std::nullopt)
        numbers = {color->r, color->g, color->b, color->a};
    return numbers;
}

template <class List, class Name>
std::optional<std::size_t> IndexOf(const List& list, std::string_view name, Name nameOf) {
    const auto found = std::ranges::find(list, name, nameOf);
    return found == list.end() ? std::nullopt : std::optional<std::size_t>(found - list.begin());
}

}  // namespace

ENGINE_REGISTER(AnimationSet)

float AnimationCurve::Evaluate(float time) const {
    // Stops at the first key later than the time, so among keys at the same time the last one
    // counts.
    auto next = Keys.begin();
    while (next != Keys.end() && next->Time <= time) ++next;
    // Before the first key its value already holds. Reading it needs at least one key, which
    // ParseKeys ensures by throwing when there are none.
    if (next == Keys.begin()) return next->Value;
    const Key& last = next[-1];
    if (next == Keys.end() || Switches || last.Value == next->Value) return last.Value;
    // The divisor is above zero, since last.Time <= time < next->Time. Between keys at 1 and 3,
    // time 1.5 gives a share of 0.25, which the later key's ease then bends.
    return LerpUnclamped(last.Value, next->Value, Eased(next->Arrival, (time - last.Time) / (next->Time - last.Time)));
}

// The pointer leads into _clips and holds only as long as that vector does not grow.
const AnimationClip* AnimationSet::FindClip(std::string_view name) const {
    const auto index = IndexOf(_clips, name, &AnimationClip::Name);
    return index ? &_clips[*index] : nullptr;
}

std::optional<std::size_t> AnimationSet::FindState(std::string_view name) const {
    return IndexOf(_states, name, &GraphState::Name);
}

std::optional<std::size_t> AnimationSet::FindParameter(std::string_view name) const {
    return IndexOf(_parameters, name, std::identity());
}

// Clips come first because the graph's states point at them. The tables are appended to without
// being cleared, so they are expected to be empty here.
void AnimationSet::OnFieldsSet() {
    for (const auto& [name, text] : clips) CompileClip(name, text);
    CompileGraph();
}

void AnimationSet::CompileClip(const std::string& name, const ClipText& text) {
    // The reference stays valid throughout, since compiling the keys adds to _targets but not to
    // _clips.
    AnimationClip& clip = _clips.emplace_back(name, text.length, text.loop);
    std::string place = "length";
    try {
        // The negated test also turns away a NaN length. A loop needs a length above zero, as its
        // time wraps around at that length.
        if (!(clip.Length >= 0.f) || (clip.Loops && clip.Length == 0.f)) throw DataError("the clip is too short");
        for (const auto& [address, keys] : text.keys) {
            place = "keys/" + address;
            // A null entry is skipped before its address is parsed, so it adds no target either.
            if (!keys.IsNull()) CompileKeys(clip, address, keys, text.ease);
        }
        place = "events";
        for (const auto& [time, event] : text.events) clip.Events.emplace_back(ParseTime(time, clip.Length), event);
        // Pairs compare by time and then by name, so events at the same time are ordered by name.
        std::ranges::sort(clip.Events);
    } catch (const DataError& error) {
        throw DataError(fmt::format("clips/{}/{}: {}", name, place, error.what()));
    }
}

void AnimationSet::CompileKeys(AnimationClip& clip, std::string_view address, const Json& keys, Ease ease) {
    const auto [written, parts] = ParseAddress(address);
    const std::size_t index = AddTarget(written);
    // No target is added during the loop below, so this reference into _targets stays valid.
    AnimatedTarget& target = _targets[index];
    const bool isScale = target.What == Kind::Transform && parts.First == 6 && parts.Count == 3;

    std::vector<AnimationCurve> curves;
    for (const WrittenKey& key : ParseKeys(keys, clip.Length, ease)) {
        std::vector<float> numbers = NumbersOf(*key.Value);
        const bool isChoice = numbers.empty() && target.What == Kind::Field;
        if (target.What == Kind::Activity) numbers = {key.Value->AsBool() ? 1.f : 0.f};
        // A target takes either numbers or choices, across all clips. Once it has keys, an empty
        // Choices means that they were numbers, so a choice now would be a mix, and the other way
        // round. This has to be worked out before the push below changes Choices.
        const bool mixesKinds = target.KeyedParts != 0 && isChoice == target.Choices.empty();
        if (isChoice) {
            // The curve stores the choice's index, which is the size of the list before the value
            // is added.
            numbers = {static_cast<float>(target.Choices.size())};
            target.Choices.push_back(*key.Value);
        }
        // Scales of all three forms may stand side by side.
        if (isScale && numbers.size() == 1) numbers.resize(3, numbers.front());
        // A single 2 has become 2, 2, 2 above; a pair such as [2, 3] becomes 2, 3, 1.
        if (isScale && numbers.size() == 2) numbers.push_back(1.f);

        // The first key sets how many curves there are, and later keys must bring as many numbers.
        if (curves.empty()) curves.resize(numbers.size());
        if (numbers.empty() || numbers.size() > parts.Count || numbers.size() != curves.size() || mixesKinds ||
            (isChoice && parts.Count == 1))
            throw DataError(key.Value->Dump() + " does not fit here");

        // Each number goes to a curve of its own. Part counts from the target's first slot, so the
        // y scale has part 7 and sets bit 7 of KeyedParts.
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            curves[i].Target = index;
            curves[i].Part = parts.First + i;
            curves[i].Switches = isChoice || target.What == Kind::Activity;
            curves[i].Keys.push_back({key.Time, numbers[i], key.Arrival});
            target.KeyedParts |= 1u << curves[i].Part;
        }
    }
    clip.Curves.insert(clip.Curves.end(), curves.begin(), curves.end());
}

void AnimationSet::CompileGraph() {
    // Each clip is a state of its own name, even if the document lists none. An entry in states
    // with that name refines it instead of adding another.
    for (const AnimationClip& clip : _clips) _states.push_back({clip.Name, &clip});
    for (const auto& entry : states) {
        if (!FindState(entry.first)) _states.push_back({entry.first});
    }
    // All names are in place by now, so next may refer to a state that is written further down.
    for (const auto& [name, text] : states) {
        GraphState& state = _states[RequireState(name)];
        if (!text.clip.empty()) {
            state.Clip = FindClip(text.clip);
            if (!state.Clip) throw DataError(fmt::format("states/{}: there is no clip \"{}\"", name, text.clip));
        }
        state.StartAt = text.at;
        state.Mix = text.mix;
        if (!text.next.empty()) state.Next = RequireState(text.next);
        if (!text.speed.empty()) state.Speed = AddParameter(text.speed);
        if (!text.offset.empty()) state.Offset = AddParameter(text.offset);
    }
    // Called only for its exception when the name is unknown.
    if (!start.empty()) RequireState(start);

    for (const TransitionText& text : transitions) {
        GraphTransition& transition = _transitions.emplace_back();
        if (!text.from.empty()) transition.From = RequireState(text.from);
        transition.To = RequireState(text.to);
        // "!gait=2" becomes the parameter "gait", not wanted, equal to 2. Without a sign, Equals
        // stays empty.
        for (std::string_view condition : text.when) {
            const bool negated = condition.starts_with('!');
            if (negated) condition.remove_prefix(1);
            const std::size_t sign = condition.find('=');
            std::optional<int> equals;
            if (sign != std::string_view::npos) {
                const char* end = condition.data() + condition.size();
                // emplace() puts a zero into the optional and hands out a reference to it, which
                // from_chars then fills.
                const auto [stop, error] = std::from_chars(condition.data() + sign + 1, end, equals.emplace());
                if (error != std::errc() || stop != end)
                    throw DataError(fmt::format("\"{}\" needs a whole number", condition));
            }
            transition.When.push_back({AddParameter(condition.substr(0, sign)), !negated, equals});
        }
    }
    // A state whose name is not yet a parameter gets one, with a transition from any state that it
    // triggers. These follow the written transitions in the list.
    for (std::size_t state = 0; state < _states.size(); ++state) {
        if (!FindParameter(_states[state].Name))
            _transitions.push_back({{}, state, {{AddParameter(_states[state].Name), true}}});
    }
}

std::size_t AnimationSet::AddTarget(const AnimatedTarget& target) {
    const auto identity = [](const AnimatedTarget& t) { return std::tie(t.What, t.Path, t.Component, t.Field); };
    for (std::size_t index = 0; index < _targets.size(); ++index) {
        if (identity(_targets[index]) != identity(target)) continue;
        // One address without "?" is enough to make the shared target required.
        _targets[index].IsOptional &= target.IsOptional;
        return index;
    }
    // Slots are handed out in a row: a transform followed by a field start at 0 and 9, and the
    // count is then 13. A field takes four whatever its type, as that is not known here.
    _targets.emplace_back(target).FirstSlot = _slotCount;
    _slotCount += target.What == Kind::Transform ? 9 : target.What == Kind::Field ? 4 : 1;
    return _targets.size() - 1;
}

std::size_t AnimationSet::AddParameter(std::string_view name) {
    if (const auto known = FindParameter(name)) return *known;
    _parameters.emplace_back(name);
    return _parameters.size() - 1;
}

std::size_t AnimationSet::RequireState(std::string_view name) const {
    if (const auto state = FindState(name)) return *state;
    throw DataError(fmt::format("there is no clip or state \"{}\"", name));
}

}  // namespace engine
