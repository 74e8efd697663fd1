#pragma once

#include "frame/prelude.h"

namespace core {

struct VisualEffects final {
    /// Flies `obj` to a target that may move; `curve` gives the share of the way over the share of the time. It ends
    /// early when either is destroyed, and is cancelled with the level. The curve must be one of the level's constants
    /// or live as long.
    static Task<> Move(Ref<SceneObject> obj, Ref<SceneObject> target, float duration, const Curve& curve);
};

}  // namespace core
