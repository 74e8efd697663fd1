/*
 * Draws a line between two points; `SetPointsCount(2)` has to come before `SetPointsPositions`,
 * which does nothing on a shorter line.
 */
#include "characters/base/fx/aim_line_fx.h"

#include "engine/core/register.h"
#include "engine/render/line_renderer.h"

namespace core {

ENGINE_REGISTER(AimLineFx)

void AimLineFx::SetPointsPositions(Vector3 p1, Vector3 p2) {
    if (_lineRenderer->Points().size() < 2) return;
    const Vector3 behind{0.f, 0.f, 0.05f};
    _lineRenderer->SetPoint(0, p1 + behind);
    _lineRenderer->SetPoint(1, p2 + behind);
}

void AimLineFx::SetPointsCount(int c) {
    const auto count = static_cast<std::size_t>(std::max(c, 0));
    // A new count discards the old positions, while an unchanged one keeps them.
    if (count != _lineRenderer->Points().size()) _lineRenderer->SetPoints(std::vector<Vector3>(count));
}

}  // namespace core
