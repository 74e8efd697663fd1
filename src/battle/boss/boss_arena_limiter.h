#pragma once

#include "battle/camera/boundary_limiter.h"

namespace core {

/// Edges in a level's scene that a boss's fence is kept inside. The one enabled last counts.
class BossArenaLimiter final : public BoundaryLimiter {
public:
    void OnEnabled() override { TryRegister(); }
    void OnLateUpdate() override { TryRegister(); }
    void OnDisabled() override;

private:
    void TryRegister();

    bool _registered = false;
    ENGINE_FIELDS(BossArenaLimiter, BoundaryLimiter)
};

}  // namespace core
