#pragma once

#include <list>
#include <optional>

#include "engine/core/object.h"

namespace core {

class EnemyControllerBase;

using EnemyList = std::list<engine::Ref<EnemyControllerBase>>;
/// An enemy's place in one of the lists of `EnemiesManager`, which alone sets and clears it.
using EnemyNode = std::optional<EnemyList::iterator>;

}  // namespace core
