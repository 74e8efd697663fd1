/*
 * Shows the vehicle and keeps its crew in step with the assignments. Initialize switches on as
 * many slots as the config allows, seats the current crew and then subscribes, after which
 * assigning or unassigning a hero fills or empties a slot. Hide and Show time the slots against
 * the vehicle's animator with delays that take the lobby's token.
 */
#include "idle/scene/idle_vehicle_view.h"

#include <fmt/format.h>

#include "engine/animation/state_graph.h"
#include "engine/core/register.h"
#include "frame/engine/asset_helper.h"
#include "frame/events/global_event_manager.h"
#include "idle/idle_helper.h"
#include "idle/scene/idle_hero_view.h"
#include "idle/scene/vehicle_hero_slot.h"
#include "lobby/lobby_core.h"

namespace idle {

using configs::HeroId;
using events::GlobalEventManager;
using lobby::LobbyCore;

ENGINE_REGISTER(IdleVehicleView)

namespace {

constexpr float BetweenSlots = 0.1f;
constexpr float FoldingSeconds = 0.4f;
// Counted from the end of the vehicle's arrival, not from its start.
constexpr float BeforeFirstSlotOpens = 0.2f;

}  // namespace

Task<> IdleVehicleView::Initialize(configs::VehicleConfig config) {
    // With a count of 3, slots 0 to 2 are active and the rest are switched off.
    for (int i = 0; const auto& slot : _heroSlots) slot->Node().SetActive(i++ < config.HeroSlotsCount());
    // A copy, as the loop waits for loading and the assignments may change meanwhile.
    const std::vector<HeroId> crew = IdleHelper::State().AssignedHeroes();
    for (const HeroId hero : crew) co_await CreateAssignedHeroView(hero);
    GlobalEventManager::Subscribe<events::IdleHeroAssignedEvent, events::IdleHeroUnassignedEvent>(*this);
}

// Runs twice for a vehicle that is replaced, once by hand and once through OnDestroyed, so it must
// bear repeating.
void IdleVehicleView::Dispose() {
    GlobalEventManager::Unsubscribe(*this);
}

// Templates load inside the call, so no other assignment can take the slot in between.
Task<> IdleVehicleView::CreateAssignedHeroView(HeroId heroId) {
    const auto slot = std::ranges::find_if(_heroSlots, [](const auto& each) { return each->IsEmpty(); });
    // With all slots taken the hero is left out without an error, whereas a missing view config
    // below throws.
    if (slot == _heroSlots.end()) co_return;

    const auto& views = IdleHelper::Config().HeroViews();
    const auto config = std::ranges::find(views, heroId, &configs::IdleHeroViewConfig::HeroId);
    if (config == views.end())
        throw std::runtime_error(fmt::format("No idle hero view config for HeroId {0}", engine::EnumName(heroId)));

    const auto view = co_await helpers::AssetHelper::InstantiateAsync<IdleHeroView>(config->Reference());
    (*slot)->AddHeroView(view);
    view->Initialize(heroId);
}

void IdleVehicleView::RemoveHeroView(HeroId heroId) {
    // The empty check comes first, so a slot is asked for its hero only when it has one.
    const auto slot = std::ranges::find_if(
        _heroSlots, [&](const auto& each) { return !each->IsEmpty() && each->HeroId() == heroId; });
    if (slot != _heroSlots.end()) (*slot)->RemoveHeroView();
}

Task<> IdleVehicleView::Hide() {
    // The slots run on their own, 0.1 seconds apart: the third starts after 0.2.
    for (float i = 0.f; const auto& slot : _heroSlots) slot->Hide(BetweenSlots * i++, true).Forget();
    co_await engine::Delay(FoldingSeconds, LobbyCore::Cts());
    _animator->SetTrigger("Hide");
    co_await engine::Delay(_hideAnimationDuration, LobbyCore::Cts());
}

Task<> IdleVehicleView::Show() {
    for (const auto& slot : _heroSlots) slot->Hide(0.f, false).Forget();
    _animator->SetTrigger("Show");
    co_await engine::Delay(_showAnimationDuration, LobbyCore::Cts());
    for (float i = 0.f; const auto& slot : _heroSlots) slot->Show(BeforeFirstSlotOpens + BetweenSlots * i++).Forget();
    // Does not wait for the slots to open, since their tasks are not awaited.
    ShowLevelUpFx();
}

void IdleVehicleView::ShowImmediate() {
    _animator->SetTrigger("ShowImmediate");
    for (const auto& slot : _heroSlots) slot->ShowImmediate();
}

void IdleVehicleView::ShowLevelUpFx() {
    _animator->SetTrigger("LevelUp");
    for (const auto& slot : _heroSlots) slot->StartFastReload();
}

}  // namespace idle
