#pragma once

#include "support/battle_driver.h"
#include "support/engine_test.h"

namespace support {

/// The fixture for tests inside a level: patch content if need be, then `StartLevel()`.
using BattleTest = TestOn<BattleDriver>;

}  // namespace support
