/*
 * Fills the coin shelf with one slot for each configured pack and runs the purchase of a pack. The
 * group copies its template, and each copy draws its price and reward from its config. A click
 * checks the purchase command and leads either to a confirmation or to the crystals.
 */
#include "lobby/bank/coins_group_view.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/register.h"
#include "frame/configs/bank_config.h"
#include "lobby/bank/bank_flows.h"
#include "lobby/bank/bank_ui.h"
#include "progress/commands/bank_commands.h"
#include "services/analytics/analytics_helper.h"
#include "ui/widgets/universal_button.h"

namespace lobby {

ENGINE_REGISTER(BankItemView)
ENGINE_REGISTER(CoinsGroupView)

void BankItemView::Initialize(const configs::BankItemConfig& config) {
    // Only the address is kept, so the config has to outlive the view.
    _config = &config;
    Node().SetName(config.Id());
    _icon->SetSprite(config.Icon());
    _count->SetText(BankFlows::FirstCountText(config.Rewards()));
    _priceCount->SetText(std::to_string(config.Price().Count()));
    _priceIcon->SetSprite(BankFlows::IconOf(config.Price().ItemId()));
    _button->SetCallback({this, &BankItemView::OnClick});
    Node().SetActive(true);
}

void BankItemView::OnClick() {
    const command_processor::BuyBankItemCommand purchase(_config->Id());
    // The lambda holds its own copy of the command, since the answer comes after this method has
    // returned.
    purchase.Check() ? BankFlows::Confirm({this, [purchase] { purchase.Execute(); }}) : BankFlows::PointToCrystals();
    if (const Ref<BankUI> bank = Node().GetInParents<BankUI>())
        analytics::AnalyticsHelper::OnBankItemClick(bank->OpenSource, _config->Id());
}

void CoinsGroupView::Initialize(const std::vector<configs::BankItemConfig>& items) {
    _ingameViewTemplate->Node().SetActive(false);
    for (const configs::BankItemConfig& item : items)
        Instantiate(_ingameViewTemplate, _ingameViewTemplate->Node().Parent())->Initialize(item);
}

}  // namespace lobby
