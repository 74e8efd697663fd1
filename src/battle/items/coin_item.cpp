/*
 * Passes its amount to the level's coin manager once the flight that the base class runs has
 * brought it to the collector.
 */
#include "battle/core.h"
#include "battle/items/field_item_base.h"
#include "battle/managers/coin_manager.h"
#include "engine/core/register.h"

namespace core {

/// Coins on the ground.
class CoinItem final : public FieldItemBase {
    void OnCollected(const Ref<SceneObject>&) override { Core::Instance().CoinManager().Increment(_amount); }

    int _amount = 0;
    ENGINE_FIELDS(CoinItem, FieldItemBase, _amount)
};

ENGINE_REGISTER(CoinItem)

}  // namespace core
