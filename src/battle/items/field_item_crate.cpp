/*
 * Answers a crate's death by starting the next pickup's spawn at its position, then destroys the
 * crate's node.
 */
#include "battle/items/field_item_crate.h"

#include "battle/core.h"
#include "battle/loot/field_items_manager.h"
#include "engine/core/register.h"

namespace core {

ENGINE_REGISTER(FieldItemCrate)

void FieldItemCrate::Die(float, bool) {
    Core::Instance().FieldItemsManager().SpawnNextRandomFiledItem(Position()).Forget();
    Node().Destroy();
}

}  // namespace core
