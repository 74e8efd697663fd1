/*
 * Keeps the energy counter and its timer current by asking the player's energy state again, once a
 * second and whenever UpdateLivesPanel is called from outside. Each update picks one of two looks:
 * an infinity sign with the time it still lasts, or the number of lives with the time to the next
 * one.
 */
#include "lobby/lobby_energy_panel.h"

#include <fmt/format.h>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/register.h"
#include "frame/configs/configs.h"
#include "frame/configs/main_config.h"
#include "frame/game_session.h"
#include "frame/utils/ui_utils.h"
#include "progress/player_progress.h"
#include "ui/ui_manager.h"
#include "ui/widgets/localized_text.h"
#include "ui/widgets/universal_button.h"
#include "ui/windows/buy_energy_ui.h"

namespace lobby {

using utils::UIUtils;

ENGINE_REGISTER(LobbyEnergyPanel)

namespace {

pp::IEnergyState& Energy() {
    return GameSession::PlayerProgress().EnergyState();
}

}  // namespace

void LobbyEnergyPanel::Initialize() {
    _livesTimer->InitializeConstant("");
    _livesAmount->SetText("");
    _addLivesButton->SetCallback({this, &LobbyEnergyPanel::OpenBuyLivesPopup});
    UpdateLivesPanel();
    // The direct call above fills the panel at once, as the repeating one first runs after a
    // second.
    engine::CallEvery(1.f, 1.f, {this, &LobbyEnergyPanel::UpdateLivesPanel}).Forget();
}

void LobbyEnergyPanel::UpdateLivesPanel() {
    const bool infinite = Energy().IsInfiniteLives();
    _liveInfinity->Node().SetActive(infinite);
    _livesAmount->Node().SetActive(!infinite);
    infinite ? UpdateInfinityState() : UpdateCommonState();
}

void LobbyEnergyPanel::UpdateInfinityState() {
    const std::int64_t seconds = Energy().GetSecondsOfRemainInfinity();
    _livesTimer->InitializeConstant(UIUtils::SecondsDurationToFormatTotalHourMinSec(seconds));
}

void LobbyEnergyPanel::UpdateCommonState() {
    _livesAmount->SetText(fmt::format("{}/{}", Energy().GetCurrentLives(), GameSession::Configs().Main().EnergyMax()));
    const std::int64_t seconds = Energy().GetSecondsLeftToNextLife();
    // -1 means that no life is on its way. The row around the timer is then hidden with its old
    // text left in it, while 0 seconds still shows it.
    const bool refilling = seconds != -1;
    if (refilling) _livesTimer->InitializeConstant(UIUtils::SecondsDurationToFormatMinSec(seconds));
    _livesTimer->Node().Parent()->SetActive(refilling);
}

void LobbyEnergyPanel::OpenBuyLivesPopup() {
    GameSession::UiManager().GetOrCreateUiAsync<ui::BuyEnergyUI>(ui::BuyEnergyModel()).Forget();
}

}  // namespace lobby
