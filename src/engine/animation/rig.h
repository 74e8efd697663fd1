#pragma once

#include <vector>

#include "engine/animation/animation_set.h"
#include "engine/animation/field_binding.h"
#include "engine/animation/playhead.h"

namespace engine {

/// An animation set bound to the nodes under one root. A pose is put together as plain numbers, clip over clip, and
/// then written to the nodes in one go: only what a clip keys now, or keyed the last time and has now let go.
class Rig final {
public:
    /// Takes the nodes' present pose for their rest pose. Throws `DataError` if something that is keyed is missing.
    Rig(const AnimationSet& set, SceneObject& root);

    /// Lays a clip over the pose in the making. `phase`, a share of the length, shifts a loop.
    void Lay(const Playhead& playhead, float phase = 0.f);
    void Lay(const CrossFade& fade, float phase = 0.f);
    /// Writes the pose to the nodes and starts the next from rest.
    void Apply();

    Ref<SceneObject> FindBone(std::string_view name) const;
    void ResetBone(SceneObject& node) const;

private:
    struct Bone {
        Ref<SceneObject> Node;
        Vector3 Position, Scale;
        Quaternion Rotation;
    };
    struct Binding {
        Bone Rest;  // without a node for an optional part that this rig lacks
        std::unique_ptr<FieldBinding> Field;
        std::uint32_t Keyed = 0, KeyedBefore = 0;  // a bit for each slot
    };

    void AddBones(const SceneObject& parent);
    Binding Bind(const AnimatedTarget& target, const SceneObject& root);
    template <class Combine>
    void Sample(const Playhead& playhead, float phase, Combine combine);
    static void WriteTransform(const Bone& rest, const float* values, std::uint32_t parts);

    const AnimationSet& _set;
    std::vector<Bone> _bones;
    std::vector<Binding> _bindings;  // one for each of the set's targets
    std::vector<float> _rest, _pose, _belowFade;
};

}  // namespace engine
