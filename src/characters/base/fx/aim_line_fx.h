#pragma once

#include "frame/engine/reusable_object.h"
#include "frame/prelude.h"

namespace engine {
class LineRenderer;
}

namespace core {

/// The line along which an enemy is about to shoot or charge.
class AimLineFx final : public pooling::ReusableObject {
public:
    void SetPointsPositions(Vector3 p1, Vector3 p2);
    /// 0 hides the line.
    void SetPointsCount(int c);

private:
    Ref<engine::LineRenderer> _lineRenderer;

    ENGINE_FIELDS(AimLineFx, pooling::ReusableObject, _lineRenderer)
};

}  // namespace core
