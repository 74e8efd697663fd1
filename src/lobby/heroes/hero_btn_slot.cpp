/*
 * Fills a hero's slot from its config and the player's progress, then keeps it current through
 * events. Initialize subscribes, stores the config and runs each update once; later events rerun
 * just the parts they affect. The card bar depends on NextPrice, which picks the step the hero is
 * due for, so an unlock changes the bar as well as the lock. Initialize must come first, since the
 * updates read the stored config.
 */
#include "lobby/heroes/hero_btn_slot.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/slider.h"
#include "engine/core/register.h"
#include "frame/configs/configs.h"
#include "frame/configs/items_config.h"
#include "frame/events/global_event_manager.h"
#include "frame/game_session.h"
#include "frame/services/log.h"
#include "frame/utils/ui_utils.h"
#include "progress/heroes_helper.h"
#include "progress/player_progress.h"
#include "ui/widgets/universal_button.h"

namespace lobby {

using helpers::HeroesHelper;

ENGINE_REGISTER(HeroBtnSlot)

void HeroBtnSlot::Initialize(const configs::HeroConfig& config, configs::HeroId currentShowingHero,
                             Callback<configs::HeroId> selectAction) {
    using namespace events;
    GlobalEventManager::Subscribe<HeroSelectedEvent, HeroShownEvent, HeroUnlockedEvent, ItemCountChangedLogicEvent>(
        *this);
    // Held by address, so the config must outlive the slot. The button's callback reads the id
    // through it at the time of the tap.
    _config = &config;
    Node().SetName("Slot" + engine::EnumName(config.Id()));
    _btn->SetCallback({this, [this, selectAction] { selectAction(_config->Id()); }});
    utils::UIUtils::SetSprite(_icon, config.HeroesUIIconReference()).Forget();
    if (const auto* card = GameSession::Configs().ItemsConfig().Get(HeroesHelper::GetHeroCardId(config.Id()))) {
        _cardIcon->SetSprite(card->IconSmall);
    }

    UpdateCheckMark();
    OnEvent(HeroShownEvent{currentShowingHero});
    UpdateCardProgress();
    UpdateLock();
}

void HeroBtnSlot::OnEvent(const events::HeroUnlockedEvent&) {
    // Unlocking also moves the next price from the unlock price to a level or grade price, so the
    // card count has to be worked out again.
    UpdateLock();
    UpdateCardProgress();
}

void HeroBtnSlot::UpdateCheckMark() {
    _checkMark->SetActive(GameSession::PlayerProgress().HeroesState().CurrentHeroId() == _config->Id());
}

void HeroBtnSlot::UpdateLock() {
    const bool unlocked = GameSession::PlayerProgress().HeroesState().IsHeroUnlocked(_config->Id());
    _lock->SetActive(!unlocked);
    _icon->SetColor(unlocked ? Color::White : _lockedColor);
}

void HeroBtnSlot::UpdateCardProgress() {
    const pp::IHeroState* state = GameSession::PlayerProgress().HeroesState().GetHeroState(_config->Id());
    // Grades count from 0: with three grades, 0 to 2 pass and 3 is logged, leaving the bar as it
    // was. A hero without a state skips this check.
    if (state && state->GetCurrentGrade() >= std::ssize(_config->Grades())) {
        return utils::Log::Error("currentGrade : {0} grades.Length: {1}", state->GetCurrentGrade(),
                                 _config->Grades().size());
    }
    // Hidden first, so that both early returns below, for no next price and for a price without
    // this hero's card, leave no old progress on show.
    _cardsProgress->Node().SetActive(false);
    const command_processor::CompoundPrice* price = NextPrice();
    if (!price) return;

    const configs::ItemId card = HeroesHelper::GetHeroCardId(_config->Id());
    const auto* cards = configs::FindEntry(price->Items(), card, &command_processor::Price::ItemId);
    if (!cards) {
        return utils::Log::Error("Hero's  {0} level up price doesn't hve heroCard item id {1}",
                                 engine::EnumName(_config->Id()), engine::EnumName(card));
    }
    const int owned = GameSession::PlayerProgress().ItemsState().GetItemCount(card);
    _cardsProgress->Node().SetActive(true);
    // The floor of 1 keeps a count of 0 from dividing by zero. Owning 5 of 20 cards gives 0.25 and
    // yellow; 20 of 20 gives 1 and green.
    _cardsProgress->SetValue(static_cast<float>(owned) / static_cast<float>(std::max(cards->Count(), 1)));
    _cardsProgressText->SetText(fmt::format("{}/{}", owned, cards->Count()));
    _progressImage->SetColor(owned < cards->Count() ? _yellow : _green);
}

const command_processor::CompoundPrice* HeroBtnSlot::NextPrice() const {
    const configs::HeroId hero = _config->Id();
    // The order matters: a locked hero is priced by its unlock, then levels come before grades,
    // and a grade is offered only when no next level is left.
    if (!GameSession::PlayerProgress().HeroesState().IsHeroUnlocked(hero)) return &_config->UnlockPrice();
    if (const auto* level = HeroesHelper::GetNextLevel(hero)) return &level->UpgradePrice;
    const auto* grade = HeroesHelper::GetNextGrade(hero);
    return grade ? &grade->UpgradePrice() : nullptr;
}

}  // namespace lobby
