#pragma once

#include "frame/prelude.h"

namespace core {

struct CoreUtils final {
    /// 0 degrees points up, 90 to the left.
    static Vector3 AngleToDir(float angle) { return engine::ToVector3(engine::Rotated({0.f, 1.f}, angle)); }
};

}  // namespace core
