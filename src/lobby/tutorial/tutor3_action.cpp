/*
 * After tutorial 2, and while some hero can be purchased, leads the player through the heroes tab
 * to an unlock and then a selection.
 */
#include "lobby/tutorial/tutor3_action.h"

#include "lobby/heroes/heroes_ui.h"
#include "lobby/tutorial/tutor2_action.h"
#include "lobby/tutorial/tutor3_ui.h"
#include "progress/heroes_helper.h"

namespace lobby {

using helpers::HeroesHelper;

bool Tutor3Action::CheckPrecondition() const {
    return IsComplete(Tutor2Action::Id) && !IsComplete(Id) && HeroesHelper::FindPurchasableHero();
}

Task<> Tutor3Action::DoExecute() {
    co_await OpenOverlay<Tutor3UI>();
    // OpenOverlay ends by checking the precondition again, which includes this lookup; value()
    // would throw if no hero were found.
    const configs::HeroId hero = HeroesHelper::FindPurchasableHero().value();
    co_await TabStep<HeroesUI>();
    GameSession::UiManager().FindUi<HeroesUI>()->ShowHero(hero).Forget();
    co_await Step<events::HeroUnlockedEvent>();
    co_await Step<events::HeroSelectedEvent>();
    CompleteTutor(Id);
}

}  // namespace lobby
