#pragma once

#include "engine/core/fields.h"

namespace core {

/// How an enemy that was left far behind is brought back. `NotSet` leaves the choice to the enemy's template.
enum class TeleportMode : int { None, Around, Direction, NotSet };
ENGINE_ENUM(TeleportMode, None, Around, Direction, NotSet)

struct TeleportModeExtensions final {
    /// Throws for a text that names none.
    static TeleportMode ToTeleportMode(std::string_view name) { return engine::ParseEnum<TeleportMode>(name).value(); }
};

}  // namespace core
