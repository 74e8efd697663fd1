#pragma once

#include "engine/core/fields.h"

namespace core {

enum class ZoomId : int { Zoom1, Zoom2, Zoom3, Zoom4 };
ENGINE_ENUM(ZoomId, Zoom1, Zoom2, Zoom3, Zoom4)

struct ZoomIdExtensions final {
    /// Throws for anything but a step's exact name.
    static ZoomId ToZoomId(std::string_view enumValue) { return engine::ParseEnum<ZoomId>(enumValue).value(); }
};

}  // namespace core
