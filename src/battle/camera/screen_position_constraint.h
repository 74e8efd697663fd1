#pragma once

#include "frame/prelude.h"

namespace core {

/// Pins its node to a place in the level's view, on either axis. Anchors run from 0 at the bottom left to 1.
class ScreenPositionConstraint final : public Component {
public:
    void OnLateUpdate() override;

private:
    bool _lockX = false;
    float _anchorX = 0.f;
    bool _lockY = false;
    float _anchorY = 0.f;
    ENGINE_FIELDS(ScreenPositionConstraint, Component, _lockX, _anchorX, _lockY, _anchorY)
};

}  // namespace core
