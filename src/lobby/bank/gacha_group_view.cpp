/*
 * Shows the chests and opens them for keys, crystals or a video. The group makes one slot for each
 * configured chest, and every slot works out anew which ways of opening it are on offer whenever
 * ReInitialize runs. All three ways end in Open, which queues the reward's presentation and
 * executes the claim.
 */
#include "lobby/bank/gacha_group_view.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout.h"
#include "engine/core/register.h"
#include "frame/configs/configs.h"
#include "frame/game_session.h"
#include "frame/queue/lobby_action_queue_manager.h"
#include "lobby/bank/bank_flows.h"
#include "progress/gacha/gacha_claim_reward_ui.h"
#include "progress/gacha/gacha_commands.h"
#include "progress/gacha/gachas_config.h"
#include "progress/player_progress.h"
#include "ui/widgets/localized_text.h"
#include "ui/widgets/universal_button.h"

namespace lobby {

using namespace command_processor;

ENGINE_REGISTER(GachaBankItemView)
ENGINE_REGISTER(GachaGroupView)

const std::string& GachaBankItemView::ID() const {
    return _config->Id();
}

void GachaBankItemView::Initialize(const configs::GachaConfig& config) {
    // The slot keeps a pointer into the configs, and the methods below rely on it, so Initialize
    // has to come before them.
    _config = &config;
    Node().SetName(config.Id());
    _name->Initialize(config.Name());
    _icon->SetSprite(config.Icon());
    _btnAds->SetCallback({this, &GachaBankItemView::OnAdsClick});
    ReInitialize();
}

void GachaBankItemView::ReInitialize() {
    const bool forItems = SetUpItemsButton();
    const bool forVideo = SetUpAdsButton();
    _btnItems->Node().SetActive(forItems);
    _btnAds->Node().SetActive(forVideo);
    // A chest that can be opened neither for items nor for a video disappears from the list.
    Node().SetActive(forItems || forVideo);
}

bool GachaBankItemView::SetUpItemsButton() {
    const int keys = GameSession::PlayerProgress().ItemsState().GetItemCount(_config->KeyItemId());
    // With 2 keys the button shows the key and "2". With none and a price of 80 it shows a crystal
    // and "x80".
    _btnItems->SetIconOfItem(keys > 0 ? _config->KeyItemId() : configs::ItemId::crystal);
    _btnItems->SetLabel(keys > 0 ? std::to_string(keys) : fmt::format("x{}", _config->PriceInCrystals()));
    _btnItems->SetCallback({this, keys > 0 ? &GachaBankItemView::OnKeysClick : &GachaBankItemView::OnCrystalsClick});
    // A chest without a crystal price is offered here only while the player holds a key for it.
    return keys > 0 || _config->PriceInCrystals() > 0;
}

bool GachaBankItemView::SetUpAdsButton() {
    if (!BankFlows::IsVideoReady() || !ClaimGachaForAdsCommand(ID()).Check()) return false;
    const int watched = GameSession::PlayerProgress().GachasState().GetAdsViewsCountToday(ID());
    // With 3 views a day and 1 already watched, the label reads "(2)".
    _AdsRemainCount->SetText(fmt::format("({0})", _config->AdViewsCountPerDay() - watched));
    return true;
}

void GachaBankItemView::OnKeysClick() {
    const ClaimGachaForKeysCommand claim(ID());
    if (claim.Check()) BankFlows::Confirm({this, [this, claim] { Open(claim); }});
}

void GachaBankItemView::OnCrystalsClick() {
    const ClaimGachaForCrystalsCommand claim(ID());
    // The command is copied into the callback, as the player answers later. A failed check leads
    // to the crystal shelf instead.
    claim.Check() ? BankFlows::Confirm({this, [this, claim] { Open(claim); }}) : BankFlows::PointToCrystals();
}

Task<> GachaBankItemView::OnAdsClick() {
    if (co_await BankFlows::WatchVideo(ads::AdsConstants::Source::BankGacha)) Open(ClaimGachaForAdsCommand(ID()));
}

// The draw follows from the number of claims, so it has to be read before the claim is counted.
void GachaBankItemView::Open(const BaseCommand& claim) const {
    // A dialog or a video has passed since the button was set up, so the state is checked again
    // before a reward is queued.
    if (claim.Check()) {
        GameSession::GetManager<managers::LobbyActionQueueManager>().AddAction(
            Make<ShowGachaRewardActionQueue>(_config->CalculateReward(), *_config));
    }
    claim.Execute();
}

void GachaGroupView::Initialize() {
    _slotTemplate->Node().SetActive(false);
    for (const configs::GachaConfig& chest : GameSession::Configs().GachasConfig().GetAll()) {
        _slots.emplace_back(Instantiate(_slotTemplate, _slotTemplate->Node().Parent()))->Initialize(chest);
    }
}

void GachaGroupView::ReinitializeAllGachas() {
    for (const Ref<GachaBankItemView>& slot : _slots) slot->ReInitialize();
    // Slots may have appeared or vanished above, so the group's layout is rebuilt once after the
    // whole loop.
    engine::RebuildLayout(RectTransform());
}

}  // namespace lobby
