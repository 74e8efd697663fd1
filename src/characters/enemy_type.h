/*
 * Sorts enemies into three kinds, with values 0 to 2.
 */
#pragma once

#include "engine/core/fields.h"

namespace core {

enum class EnemyType : int { Common, Elite, Boss };
ENGINE_ENUM(EnemyType, Common, Elite, Boss)

}  // namespace core
