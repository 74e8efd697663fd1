/*
 * Looks up the rectangle on the element's own object, and puts the object's path into the error
 * when there is none.
 */
#include "engine/canvas/canvas_element.h"

#include "engine/canvas/ui_rect.h"
#include "engine/core/register.h"
#include "engine/scene/scene_object.h"

namespace engine {

ENGINE_REGISTER(CanvasElement)

UiRect& CanvasElement::UiRect() const {
    const Ref<engine::UiRect> rect = Node().Get<engine::UiRect>();
    if (!rect) throw DataError(Node().Path() + " needs a UiRect");
    return *rect;
}

}  // namespace engine
