/*
 * Narrows the inherited clip to the upright box around the object's world corners, so a rotated
 * rectangle clips by its bounding box.
 */
#include "engine/canvas/clip_mask.h"

#include "engine/canvas/ui_rect.h"
#include "engine/core/register.h"

namespace engine {

ENGINE_REGISTER(ClipMask)

void ClipMask::Modify(Paint& paint) const {
    Vector2 min(Infinity), max(-Infinity);
    for (const Vector3& corner : UiRect().WorldCorners()) {
        min = glm::min(min, ToVector2(corner));
        max = glm::max(max, ToVector2(corner));
    }
    if (paint.Clip) {
        min = glm::max(min, paint.Clip->Min());
        max = glm::min(max, paint.Clip->Max());
    }
    // Without overlap `min` can exceed `max`, as with 50 and 30; `max` is then raised to 50, which
    // leaves an empty clip instead of a negative size.
    paint.Clip = Rect::FromCorners(min, glm::max(min, max));
}

}  // namespace engine
