/*
 * Numbers the heroes from 0 to 3, with Titan apart at 1000, so the values cannot serve as dense
 * indexes.
 */
#pragma once

#include "engine/core/fields.h"

namespace configs {

enum class HeroId : int { Rifleman, Sniper, Melee, Shotgun, Titan = 1000 };
ENGINE_ENUM(HeroId, Rifleman, Sniper, Melee, Shotgun, Titan)

}  // namespace configs
