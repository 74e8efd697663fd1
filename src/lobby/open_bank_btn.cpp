/*
 * Turns a press of its button into a published request to open the bank at the configured group;
 * whoever listens does the opening.
 */
#include "lobby/open_bank_btn.h"

#include "engine/core/register.h"
#include "frame/events/common_events.h"
#include "frame/events/global_event_manager.h"
#include "ui/widgets/universal_button.h"

namespace lobby {

ENGINE_REGISTER(OpenBankBtn)

void OpenBankBtn::OnCreated() {
    _openBankBtn->SetCallback({this, &OpenBankBtn::OnOpenBank});
}

void OpenBankBtn::OnOpenBank() {
    events::GlobalEventManager::Publish(
        events::OpenBankEvent{BankSourceType::LobbyCurrencyPanel, _bankGroupId, {}, {}});
}

}  // namespace lobby
