#pragma once

#include "engine/core/fields.h"

namespace ui {

/// How a popup comes and goes. The tasks of `CustomAnimation` and `Fade` wait on game time, so a popup that opens
/// while the game is paused slides or scales.
enum class PopupTweenDirection : int { Left, Right, Up, Down, CustomAnimation, Fade, Scale, None };
ENGINE_ENUM(PopupTweenDirection, Left, Right, Up, Down, CustomAnimation, Fade, Scale, None)

}  // namespace ui
