/*
 * Registers the second tutorial's overlay and points its steps at the lobby's heroes tab button
 * and the level-up button of the heroes screen.
 */
#include "lobby/tutorial/tutor2_ui.h"

#include "engine/core/register.h"
#include "lobby/heroes/heroes_ui.h"
#include "lobby/lobby_main_ui.h"

namespace lobby {

ENGINE_REGISTER(Tutor2UI)
ENGINE_REGISTER(Tutor2Step1)
ENGINE_REGISTER(Tutor2Step2)

Task<> Tutor2Step1::Enable(Ref<TutorUIBase> root) {
    return PointAt(root, &LobbyMainUI::GetHeroesTabBtn);
}

Task<> Tutor2Step2::Enable(Ref<TutorUIBase> root) {
    return PointAt(root, &HeroesUI::GetLevelUpBtn);
}

}  // namespace lobby
