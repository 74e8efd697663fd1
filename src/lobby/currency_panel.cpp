/*
 * Shows an item's icon and its current count, read from the player's progress. The owning screen
 * calls Initialize once and then forwards the count events.
 */
#include "lobby/currency_panel.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/register.h"
#include "frame/configs/configs.h"
#include "frame/configs/items_config.h"
#include "frame/events/common_events.h"
#include "frame/game_session.h"
#include "frame/utils/string_extensions.h"
#include "progress/player_progress.h"

namespace lobby {

ENGINE_REGISTER(CurrencyPanel)

void CurrencyPanel::Initialize() {
    const configs::ItemConfig* item = GameSession::Configs().ItemsConfig().Get(_itemId);
    // An item missing from the configs gets no sprite, but its count is still shown.
    _icon->SetSprite(item ? item->Icon : nullptr);
    UpdateCount();
}

void CurrencyPanel::UpdateCount() {
    const int count = GameSession::PlayerProgress().ItemsState().GetItemCount(_itemId);
    _count->SetText(utils::StringExtensions::ToCounterView(count));
}

void CurrencyPanel::OnItemCountChanged(const events::ItemCountChangedLogicEvent& event) {
    if (event.Id == _itemId) UpdateCount();
}

void CurrencyPanel::ChangeItemId(configs::ItemId id) {
    _itemId = id;
    // The new item needs both its icon and its count redrawn.
    Initialize();
}

}  // namespace lobby
