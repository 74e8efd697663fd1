#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace engine {

// clang-format off
enum class Ease {
    Linear, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
ENGINE_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce)
// clang-format on

/// Takes the back eases a tenth of the way past their end.
inline constexpr float UsualOvershoot = 1.70158f;

/// The share of a move that is done after the share `t` of its time. It is exactly 0 and 1 at the ends.
float Eased(Ease ease, float t, float overshoot = UsualOvershoot);

}  // namespace engine
