#pragma once

#include "battle/camera/boundary_limiter.h"

namespace core {

/// Keeps the level's view inside its edges for as long as it is enabled.
class CameraMovementLimiter final : public BoundaryLimiter {
public:
    void OnEnabled() override { TryToRegisterLimiter(); }
    void OnLateUpdate() override { TryToRegisterLimiter(); }
    void OnDisabled() override { _node.Release(); }

private:
    /// The scene is there before the camera is.
    void TryToRegisterLimiter();

    Guard _node;
    ENGINE_FIELDS(CameraMovementLimiter, BoundaryLimiter)
};

}  // namespace core
