#pragma once

#include "engine/core/fields.h"

namespace core {

/// Whom the player steers: the hero or the mech.
enum class PlayerMode : int { Default, Titan };
ENGINE_ENUM(PlayerMode, Default, Titan)

}  // namespace core
