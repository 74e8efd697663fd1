/*
 * Registers the third tutorial's overlay and points its steps at the heroes tab, level-up and
 * select buttons.
 */
#include "lobby/tutorial/tutor3_ui.h"

#include "engine/core/register.h"
#include "lobby/heroes/heroes_ui.h"
#include "lobby/lobby_main_ui.h"

namespace lobby {

ENGINE_REGISTER(Tutor3UI)
ENGINE_REGISTER(Tutor3Step1)
ENGINE_REGISTER(Tutor3Step2)
ENGINE_REGISTER(Tutor3Step3)

Task<> Tutor3Step1::Enable(Ref<TutorUIBase> root) {
    return PointAt(root, &LobbyMainUI::GetHeroesTabBtn);
}

// Uses the same button as Tutor2Step2, although this tutorial waits for an unlock instead of a
// level-up.
Task<> Tutor3Step2::Enable(Ref<TutorUIBase> root) {
    return PointAt(root, &HeroesUI::GetLevelUpBtn);
}

Task<> Tutor3Step3::Enable(Ref<TutorUIBase> root) {
    return PointAt(root, &HeroesUI::GetSelectHeroBtn);
}

}  // namespace lobby
