/*
 * Searches upward through the first enabled group of each node until one forbids interaction;
 * Modify multiplies alpha, so two groups at 0.5 applied to one paint leave a quarter of it.
 */
#include "engine/canvas/ui_group.h"

#include "engine/canvas/tree_search.h"
#include "engine/core/register.h"

namespace engine {

ENGINE_REGISTER(UiGroup)

bool UiGroup::AllowsInteraction(const SceneObject& node) {
    const UiGroup* group = FindEnabledUpward<UiGroup>(&node);
    while (group && group->_interactable) group = FindEnabledUpward<UiGroup>(group->Node().Parent());
    return group == nullptr;
}

void UiGroup::Modify(Paint& paint) const {
    paint.Tint.a *= _alpha;
    paint.BlocksPointer = paint.BlocksPointer && _blocksPointer;
}

}  // namespace engine
