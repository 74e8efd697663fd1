/*
 * Once tutorial 1 is complete and the current hero's next level can be bought, takes the player to
 * the heroes tab and waits there for a level-up.
 */
#include "lobby/tutorial/tutor2_action.h"

#include "lobby/heroes/heroes_ui.h"
#include "lobby/tutorial/tutor1_action.h"
#include "lobby/tutorial/tutor2_ui.h"
#include "progress/commands/hero_commands.h"
#include "progress/heroes_helper.h"
#include "progress/player_progress.h"
#include "services/analytics/analytics_helper.h"

namespace lobby {

namespace {

configs::HeroId CurrentHero() {
    return GameSession::PlayerProgress().HeroesState().CurrentHeroId();
}

}  // namespace

bool Tutor2Action::CheckPrecondition() const {
    if (!IsComplete(Tutor1Action::Id) || IsComplete(Id)) return false;
    // A null result means there is no next level to buy, so the price is never read from it.
    const configs::HeroLevelConfig* next = helpers::HeroesHelper::GetNextLevel(CurrentHero());
    return next && command_processor::HeroLevelUpCommand(CurrentHero(), next->UpgradePrice, 1).Check();
}

Task<> Tutor2Action::DoExecute() {
    co_await OpenOverlay<Tutor2UI>();
    co_await TabStep<HeroesUI>();
    // The level-up step comes next, so the screen is turned to the current hero first, without
    // waiting for that to finish.
    GameSession::UiManager().FindUi<HeroesUI>()->ShowHero(CurrentHero()).Forget();
    co_await Step<events::HeroLevelUpEvent>();
    CompleteTutor(Id);
    analytics::AnalyticsHelper::Tutor2CompleteEventForMarketing();
}

}  // namespace lobby
