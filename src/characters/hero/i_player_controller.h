#pragma once

#include "frame/prelude.h"

namespace core {

class PlayerController;

/// A player character that takes time to arrive and to leave.
class IPlayerController {
public:
    /// Arrives and takes over from `previous`.
    virtual Task<> Show(Ref<PlayerController> previous) = 0;
    /// Leaves and hands over to `next`.
    virtual Task<> Hide(Ref<PlayerController> next) = 0;
    /// Whether elite enemies run from it.
    virtual bool EnemiesGetScared() const = 0;
    /// Ends one run. The level keeps the character, with its skills, for the next.
    virtual void EndRun() = 0;

protected:
    ~IPlayerController() = default;
};

}  // namespace core
