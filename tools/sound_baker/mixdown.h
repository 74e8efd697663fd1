#pragma once

#include "recipe.h"

namespace sound_baker {

/// The finished clip at the recipe's loudness: stereo when it has tracks, otherwise mono.
Channels Mixdown(const Recipe& recipe);

}  // namespace sound_baker
