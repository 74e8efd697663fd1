#include "engine/animation/bone_constraints.h"

#include "engine/core/register.h"
#include "engine/scene/scene_object.h"

namespace engine {

ENGINE_REGISTER(BoneConstraints)

namespace {

/// In the space of the bone's parent, so that it also holds in a mirrored rig.
float AngleTowards(const SceneObject& bone, Vector3 point) {
    return AngleOf(ToVector2(bone.Parent()->InverseTransformPoint(point) - bone.LocalPosition()));
}

}  // namespace

void BoneConstraints::OnLateUpdate() {
    for (const auto& [bone, target, rule, weight] : _constraints) {
        const float angle =
            rule == Rule::PointAt ? AngleTowards(*bone, target->Position()) : DeltaAngle(0.f, target->LocalAngle());
        bone->SetLocalAngle(angle * weight);
    }
}

}  // namespace engine
