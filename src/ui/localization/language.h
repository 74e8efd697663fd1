#pragma once

#include "engine/core/fields.h"

namespace localization {

/// The numbers are stored in the progress document; the names are part of each text table's key.
enum class Language : int { EN = 1, RU = 128 };
ENGINE_ENUM(Language, EN, RU)

}  // namespace localization
