/*
 * Carries a pickup from the ground to its collector. StartCollect marks the item, reports it to
 * the items manager, flies it, destroys its node and then calls the subclass's OnCollected.
 */
#include "battle/items/field_item_base.h"

#include "battle/core.h"
#include "battle/core_constants.h"
#include "battle/loot/field_items_manager.h"
#include "battle/utils/visual_effects.h"
#include "engine/core/register.h"
#include "engine/physics/collider.h"

namespace core {

namespace {
constexpr float ShortestFlight = 0.2f;
}

ENGINE_REGISTER(FieldItemBase)

Task<> FieldItemBase::StartCollect(Ref<SceneObject> root) {
    // The exchange sets the flag and tests its old value in one step, so a second call ends at
    // once and the effect happens once.
    if (std::exchange(_collecting, true)) co_return;
    Core::Instance().FieldItemsManager().OnItemStartCollect(*this);
    engine::Destroy(_collider2D);

    const CoreConstants& constants = Core::Instance().Constants();
    const float distance = engine::Length(root->Position() - Node().Position());
    // Where the curve gives 0.05 for a close item, the flight still lasts 0.2.
    const float duration = std::max(constants.FieldItemLootDurationCurve.Evaluate(distance), ShortestFlight);
    co_await VisualEffects::Move(Node(), root, duration, constants.FieldItemLootCurve);

    Node().Destroy();
    OnCollected(root);
}

}  // namespace core
