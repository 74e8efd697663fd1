#pragma once

#include "frame/prelude.h"

namespace core {

class EnemyControllerBase;

/// What an enemy leaves behind. It runs after the loot has dropped, just before the enemy returns to its pool.
class EnemyDeathBehaviourBase {
public:
    virtual ~EnemyDeathBehaviourBase() = default;

    void Initialize(Ref<EnemyControllerBase> root) {
        Root = root;
        InitializeInternal();
    }
    virtual void Execute() = 0;

protected:
    virtual void InitializeInternal() {}

    Ref<EnemyControllerBase> Root;

    ENGINE_RECORD(EnemyDeathBehaviourBase)
};

}  // namespace core
