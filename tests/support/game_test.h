#pragma once

#include "support/engine_test.h"
#include "support/game_driver.h"

namespace support {

/// The fixture for tests of the whole game: patch content if need be, then `Boot()`.
using GameTest = TestOn<GameDriver>;

}  // namespace support
