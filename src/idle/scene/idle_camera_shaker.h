#pragma once

#include "frame/prelude.h"

namespace idle {

enum class IdleCameraShakeStrength : int { Low, Mid, High };
ENGINE_ENUM(IdleCameraShakeStrength, Low, Mid, High)

/// Lets an animation of the idle scene shake the camera.
class IdleCameraShaker final : public Component {
public:
    void ShakeCamera(IdleCameraShakeStrength strength);

private:
    ENGINE_FIELDS(IdleCameraShaker, Component)
};

}  // namespace idle
