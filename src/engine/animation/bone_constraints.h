#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Turns bones after the clips have posed them, in the order of its list. No clip should key the angle of such a bone.
class BoneConstraints final : public Component {
public:
    enum class Rule {
        PointAt,   ///< the bone's +x points at the target
        TurnLike,  ///< the bone takes the target's local angle
    };
    ENGINE_NESTED_ENUM(Rule, PointAt, TurnLike)

    struct Constraint {
        Ref<SceneObject> Bone, Target;
        BoneConstraints::Rule Rule = Rule::PointAt;
        float Weight = 1.f;  // the share of the angle that the bone takes
        ENGINE_RECORD(Constraint, Bone, Target, Rule, Weight)
    };

    void OnLateUpdate() override;

private:
    std::vector<Constraint> _constraints;
    ENGINE_FIELDS(BoneConstraints, Component, _constraints)
};

}  // namespace engine
