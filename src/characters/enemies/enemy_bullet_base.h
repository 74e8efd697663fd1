#pragma once

#include "frame/engine/reusable_object.h"
#include "frame/prelude.h"

namespace core {

/// The base of whatever enemies hurt with: projectiles, mines and contact triggers.
class EnemyBulletBase : public pooling::ReusableObject {
public:
    /// The hero's guard can knock it out.
    bool IsNeutralizable() const { return _isNeutralizable; }
    /// A bomb or a revive clears it away.
    bool IsKillableByBomb() const { return _isKillableByBomb; }

private:
    bool _isNeutralizable = false;
    bool _isKillableByBomb = false;

    ENGINE_FIELDS(EnemyBulletBase, pooling::ReusableObject, _isNeutralizable, _isKillableByBomb)
};

}  // namespace core
