/*
 * Shows a reward's count at once and its icon when the sprite has loaded. A hidden slot serves as
 * the template: CreateSlot clones it under the same parent and fills the clone, and PopIn can then
 * grow that clone into the row.
 */
#include "ui/widgets/reward_slot.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/ui_rect.h"
#include "engine/core/register.h"
#include "engine/tween/node_tweens.h"
#include "progress/reward_base.h"
#include "progress/reward_description.h"

namespace ui {

ENGINE_REGISTER(RewardSlot)

void RewardSlot::Initialize(const command_processor::RewardBase& reward) {
    const auto description = reward.GetDescription(command_processor::RewardDescriptionType::Common);
    // The load is not awaited; the description is passed by value so that the coroutine keeps its
    // own copy after this method returns.
    LoadIcon(description).Forget();
    _count->SetText(description.CountText().GetLocalizedText());
}

Ref<RewardSlot> RewardSlot::CreateSlot(const command_processor::RewardBase& reward) {
    // The template is hidden, so the copy is made active explicitly.
    const Ref<RewardSlot> slot = Instantiate(Ref(this), {.Parent = Node().Parent(), .Active = true});
    slot->Initialize(reward);
    return slot;
}

Task<> RewardSlot::PopIn(float seconds) {
    Node().SetLocalScale(Vector3(0.f));
    // The parent needs a UiRect, since each step of the tween rebuilds its layout to let the
    // neighbours move aside.
    const Ref<engine::UiRect> row = Node().Parent()->Get<engine::UiRect>();
    return engine::TweenScale(Node(), Vector3(1.f), seconds)
        .Eased(engine::Ease::OutBack)
        .Unscaled()
        .OnUpdate({row, [row] { engine::RebuildLayout(*row); }})
        .AsTask();
}

Task<> RewardSlot::LoadIcon(command_processor::RewardDescription description) {
    // Hidden until the sprite is set, so that a copied slot does not show the template's picture.
    _icon->Node().SetActive(false);
    const auto sprite = co_await description.GetIconSprite();
    _icon->SetSprite(sprite);
    _icon->Node().SetActive(true);
}

}  // namespace ui
