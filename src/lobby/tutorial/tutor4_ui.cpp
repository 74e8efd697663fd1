/*
 * Registers the fourth tutorial's overlay and points its steps at the idle tab, the button for
 * assigning heroes and an available hero's icon.
 */
#include "lobby/tutorial/tutor4_ui.h"

#include "engine/core/register.h"
#include "idle/popups/assign_idle_hero_ui.h"
#include "idle/tab/idle_ui.h"
#include "lobby/lobby_main_ui.h"

namespace lobby {

ENGINE_REGISTER(Tutor4UI)
ENGINE_REGISTER(Tutor4Step1)
ENGINE_REGISTER(Tutor4Step2)
ENGINE_REGISTER(Tutor4Step3)

Task<> Tutor4Step1::Enable(Ref<TutorUIBase> root) {
    return PointAt(root, &LobbyMainUI::GetIdleTabBtn);
}

Task<> Tutor4Step2::Enable(Ref<TutorUIBase> root) {
    return PointAt(root, &idle::IdleUI::GetAssignHeroesBtn);
}

// The action shows its third step only after AssignIdleHeroUI has appeared, so the icon's popup is
// already there.
Task<> Tutor4Step3::Enable(Ref<TutorUIBase> root) {
    return PointAt(root, &idle::AssignIdleHeroUI::GetAvailableHeroIcon);
}

}  // namespace lobby
