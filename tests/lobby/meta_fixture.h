#pragma once

#include "progress/heroes_helper.h"
#include "progress/player_progress.h"
#include "support/engine_test.h"
#include "support/lobby_driver.h"

namespace lobby {

/// The lobby, for tests of what the player buys in it.
struct MetaTest : support::TestOn<support::LobbyDriver> {
    static pp::IPlayerProgress& Progress() { return GameSession::PlayerProgress(); }
    static int Owned(configs::ItemId item) { return Progress().ItemsState().GetItemCount(item); }
    static void SetOwned(configs::ItemId item, int count) { GrantItem(item, count - Owned(item)); }
    /// Leaves the player with exactly the price.
    static void Afford(const command_processor::CompoundPrice& price) {
        for (const command_processor::Price& entry : price.Items()) SetOwned(entry.ItemId(), entry.Count());
    }
};

}  // namespace lobby
