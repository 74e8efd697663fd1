/*
 * Turns clip curves into node transforms, active states and component fields. The constructor
 * records the rest pose, and the set gives each target its own run of slots in flat float arrays.
 * For each pose, callers lay playheads over `_pose` in order; Apply then writes the nodes and puts
 * `_pose` back to rest. The `Keyed` bits join the two steps: Sample sets them and Apply spends
 * them. Transform slots are relative to rest, so 0 is neutral for position and angles, and 1 for
 * scale.
 */
#include "engine/animation/rig.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"

namespace engine {

using Kind = AnimatedTarget::Kind;

// Only a reference to the set is kept, so the set must outlive the rig.
Rig::Rig(const AnimationSet& set, SceneObject& root) : _set(set), _rest(set.SlotCount()) {
    AddBones(root);
    _bindings.reserve(set.Targets().size());
    for (const AnimatedTarget& target : set.Targets()) _bindings.push_back(Bind(target, root));
    // Bind fills in `_rest`, so the copies have to wait until every target is bound.
    _pose = _belowFade = _rest;
}

// Depth first, parents before their children. The root itself is left out, so FindBone and
// ResetBone don't reach it.
void Rig::AddBones(const SceneObject& parent) {
    for (SceneObject* child : parent.Children()) {
        _bones.push_back({child, child->LocalPosition(), child->LocalScale(), child->LocalRotation()});
        AddBones(*child);
    }
}

Rig::Binding Rig::Bind(const AnimatedTarget& target, const SceneObject& root) {
    const Ref<SceneObject> node = root.Find(target.Path);
    // The empty binding still takes its place in `_bindings`, whose indices must match those of
    // the set's targets.
    if (!node && target.IsOptional) return {};
    if (!node) throw DataError(fmt::format("the clips key \"{}\", which {} lacks", target.Path, root.Name()));

    Binding binding{{node, node->LocalPosition(), node->LocalScale(), node->LocalRotation()}};
    const std::span<float> rest = std::span(_rest).subspan(target.FirstSlot);
    // Scale slots are multiplied with the rest scale, so an unkeyed one must be 1; the 0 that
    // `_rest` starts with would flatten the node.
    if (target.What == Kind::Transform) std::ranges::fill(rest.subspan(6, 3), 1.f);
    if (target.What == Kind::Activity) rest[0] = node->IsActiveSelf() ? 1.f : 0.f;
    if (target.What == Kind::Field) binding.Field = std::make_unique<FieldBinding>(*node, target, rest);
    return binding;
}

template <class Combine>
void Rig::Sample(const Playhead& playhead, float phase, Combine combine) {
    if (!playhead.Clip) return;
    const float length = playhead.Length();
    // With a length of 2, a time of 1.5 and a phase of 0.75, the sum is 3, which wraps to 1.
    const float time = playhead.Loops && phase != 0.f ? Repeat(playhead.Time + phase * length, length) : playhead.Time;
    for (const AnimationCurve& curve : playhead.Clip->Curves) {
        Binding& binding = _bindings[curve.Target];
        if (!binding.Rest.Node) continue;
        // Part 4 sets bit 4, which WriteTransform reads as the angle about y.
        binding.Keyed |= 1u << curve.Part;
        combine(_set.Targets()[curve.Target].FirstSlot + curve.Part, curve.Evaluate(time), curve.Switches);
    }
}

void Rig::Lay(const Playhead& playhead, float phase) {
    Sample(playhead, phase, [this](std::size_t slot, float value, bool) { _pose[slot] = value; });
}

void Rig::Lay(const CrossFade& fade, float phase) {
    if (!fade.IsFading()) return Lay(fade.Current, phase);
    // Each clip pulls away from what lies below by its share, so what only one of them keys fades in or out.
    _belowFade = _pose;
    // Both clips measure from `_belowFade`, so the first pull doesn't distort the second. With 2
    // below, a share of 0.25, and keys of 10 in the old clip and 20 in the new, the slot gets 2 +
    // 6 + 4.5 = 12.5.
    const auto pull = [this](float share, bool decides) {
        return [=, this](std::size_t slot, float value, bool switches) {
            if (!switches) _pose[slot] += (value - _belowFade[slot]) * share;
            // A switching value can't be blended, so the new clip's value holds from the start of
            // the fade, and one that only the old clip keys drops out at once.
            if (switches && decides) _pose[slot] = value;
        };
    };
    const float share = fade.Elapsed / fade.Duration;
    Sample(fade.Previous, 0.f, pull(1.f - share, false));
    Sample(fade.Current, phase, pull(share, true));
}

void Rig::Apply() {
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        Binding& binding = _bindings[i];
        const std::uint32_t parts = binding.Keyed | binding.KeyedBefore;
        // A part that was let go is written once more, from the rest value in `_pose`, and then
        // left alone. If only one pose keys x, the next Apply still writes x and the one after
        // skips the node.
        binding.KeyedBefore = std::exchange(binding.Keyed, 0);
        if (parts == 0 || !binding.Rest.Node) continue;

        const AnimatedTarget& target = _set.Targets()[i];
        const std::span<const float> values = std::span(_pose).subspan(target.FirstSlot);
        if (target.What == Kind::Transform) {
            WriteTransform(binding.Rest, values.data(), parts);
        } else if (target.What == Kind::Activity) {
            binding.Rest.Node->SetActive(values[0] != 0.f);
        } else if (!target.Choices.empty()) {
            binding.Field->WriteChoice(values[0], target.Choices);
        } else {
            binding.Field->WriteNumbers(values, parts);
        }
    }
    _pose = _rest;
}

void Rig::WriteTransform(const Bone& rest, const float* values, std::uint32_t parts) {
    SceneObject& node = *rest.Node;
    // Takes three bits from `first` on. Axes without a bit keep the node's present value, so other
    // code may own them: with bits 0b001 only x is written.
    const auto keyedOr = [&](int first, Vector3 keyed, Vector3 present) {
        const std::uint32_t bits = parts >> first;
        return Vector3(bits & 1u ? keyed.x : present.x, bits & 2u ? keyed.y : present.y,
                       bits & 4u ? keyed.z : present.z);
    };
    if (parts & 0b000'000'111u) {
        const Vector3 position =
            keyedOr(0, rest.Position + Vector3(values[0], values[1], values[2]), node.LocalPosition());
        if (position != node.LocalPosition()) node.SetLocalPosition(position);
    }
    if (parts & 0b111'000'000u)
        node.SetLocalScale(keyedOr(6, rest.Scale * Vector3(values[6], values[7], values[8]), node.LocalScale()));
    if ((parts & 0b000'111'000u) == 0) return;
    const Vector3 angles{values[3], values[4], values[5]};
    // The three angles make one quaternion, so a single keyed angle rewrites the whole rotation;
    // the unkeyed ones count as 0.
    node.SetLocalRotation(rest.Rotation * (angles.x == 0.f && angles.y == 0.f ? AroundZ(angles.z) : FromEuler(angles)));
}

Ref<SceneObject> Rig::FindBone(std::string_view name) const {
    const auto found =
        std::ranges::find_if(_bones, [&](const Bone& bone) { return bone.Node && bone.Node->Name() == name; });
    return found == _bones.end() ? nullptr : found->Node;
}

// Changes the node but not the pose in the making, so the next Apply overwrites whatever parts are
// keyed.
void Rig::ResetBone(SceneObject& node) const {
    for (const Bone& bone : _bones) {
        if (bone.Node != &node) continue;
        node.SetLocalPosition(bone.Position);
        node.SetLocalRotation(bone.Rotation);
        node.SetLocalScale(bone.Scale);
    }
}

}  // namespace engine
