#include "idle/tab/idle_level_view.h"

#include <fmt/format.h>

#include "engine/animation/state_graph.h"
#include "engine/canvas/image.h"
#include "engine/core/register.h"
#include "frame/configs/configs.h"
#include "frame/configs/items_config.h"
#include "frame/game_session.h"
#include "idle/idle_helper.h"
#include "ui/widgets/localized_text.h"

namespace idle {

using configs::ItemId;
using localization::LocaleData;

ENGINE_REGISTER(IdleLevelView)

void IdleLevelView::Initialize(const configs::IdleLevelConfig& config, int levelNum, bool isLast) {
    _levelNum = levelNum;
    _levelNumText->Initialize(LocaleData("idleUI.level").With("{value}", levelNum + 1));
    _treeLine->SetActive(!isLast);

    // A row has room for one rate: the last that the level raises.
    const configs::IdleStats& added = config.AddedIdleStats();
    ShowRate(added.CoinsRate, ItemId::coin, "idleUI.coins_upgrade");
    ShowRate(added.IdleResourcesRate, ItemId::IdleResource, "idleUI.idle_upgrade");
    ShowRate(added.HeroCardsRate, ItemId::HeroCardAbstract, "idleUI.cards_upgrade");
    if (config.IsSpecial()) ShowAddedSlots(added.VehicleIndex);
    UpdateStatus();
}

void IdleLevelView::ShowRate(float rate, ItemId item, std::string_view textId) {
    if (rate <= 0.f) return;
    const configs::ItemConfig* config = GameSession::Configs().ItemsConfig().Get(item);
    if (_icon && config) _icon->SetSprite(item == ItemId::HeroCardAbstract ? config->IconSmall : config->Icon);
    _descriptionText->Initialize(LocaleData(textId).With("{value}", fmt::format("{}", rate)));
}

void IdleLevelView::ShowAddedSlots(int addedVehicles) {
    const auto& vehicles = IdleHelper::Config().Vehicles();
    const int now = IdleHelper::State().GetCurrentVehicleConfig().HeroSlotsCount();
    const auto target = static_cast<std::size_t>(IdleHelper::State().IdleStats().VehicleIndex + addedVehicles);
    const int then = target < vehicles.size() ? vehicles[target].HeroSlotsCount() : now;
    _heroSlotText->Initialize(LocaleData("idleUI.slots_upgrade").With("{value}", then - now));
}

void IdleLevelView::UpdateStatus() {
    const int level = IdleHelper::State().CurrentLevel();
    if (_levelNum <= level) {
        _status = IdleLevelStatus::Purchased;
        _animator->SetTrigger("PurchasedImmediate");
    } else if (_levelNum == level + 1) {
        _status = IdleLevelStatus::Current;
        _animator->SetTrigger("CurrentImmediate");
    } else {
        _status = IdleLevelStatus::Unavailable;
        _animator->SetTrigger("UnavailableImmediate");
    }
}

}  // namespace idle
