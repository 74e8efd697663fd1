/*
 * Takes the smaller ratio of screen to reference size, with both raised to at least 1 so that no
 * zero divides or becomes the scale.
 */
#include "engine/canvas/canvas_fit.h"

#include "engine/core/register.h"
#include "engine/platform/screen.h"

namespace engine {

ENGINE_REGISTER(CanvasFit)

float CanvasFit::ScaleFactor() const {
    const Vector2 ratio = glm::max(Screen::Size(), 1.f) / glm::max(_referenceSize, 1.f);
    return std::min(ratio.x, ratio.y);
}

}  // namespace engine
