#pragma once

#include <memory>
#include <vector>

#include "engine/core/fields.h"

namespace core {

class EnemyCycleActionBase;

using CycleAction = std::shared_ptr<const EnemyCycleActionBase>;
using ActionCycle = std::vector<CycleAction>;

/// An asset that gives a boss another cycle for one fight.
class BossBehaviours final {
public:
    const ActionCycle& Cycle() const { return _cycle; }

private:
    ActionCycle _cycle;
    ENGINE_RECORD(BossBehaviours, _cycle)
};

}  // namespace core
