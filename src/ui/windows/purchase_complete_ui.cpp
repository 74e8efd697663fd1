/*
 * Pops in one slot per reward, waiting for each before the next, and only then makes the popup
 * closable.
 */
#include "ui/windows/purchase_complete_ui.h"

#include "engine/core/register.h"
#include "ui/widgets/reward_slot.h"
#include "ui/widgets/universal_button.h"

namespace ui {

ENGINE_REGISTER(PurchaseCompleteUI)

Task<> PurchaseCompleteUI::InitializeInternal() {
    // The rewards are copied so that the list stays valid across the awaits below.
    const configs::Rewards rewards = Model<PurchaseCompleteModel>().Rewards;
    _template->Node().SetActive(false);
    co_await TweenInAsync();
    for (const auto& reward : rewards) co_await _template->CreateSlot(*reward)->PopIn();
    for (const auto& button : {_closeBtn, _blackVeil})
        button->SetCallback({this, &PurchaseCompleteUI::TweenOutAndClose});
}

}  // namespace ui
