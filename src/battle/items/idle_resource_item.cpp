/*
 * Passes its amount to the level's idle resources manager once the base class's flight has ended,
 * in the same way as a coin does.
 */
#include "battle/core.h"
#include "battle/items/field_item_base.h"
#include "battle/managers/idle_resources_manager.h"
#include "engine/core/register.h"

namespace core {

/// Scrap for the idle mode's vehicle.
class IdleResourceItem final : public FieldItemBase {
    void OnCollected(const Ref<SceneObject>&) override { Core::Instance().IdleResourcesManager().Increment(_amount); }

    int _amount = 0;
    ENGINE_FIELDS(IdleResourceItem, FieldItemBase, _amount)
};

ENGINE_REGISTER(IdleResourceItem)

}  // namespace core
