/*
 * Plays the opening tween and closes the popup on a tap of the veil or the button.
 */
#include "idle/popups/idle_welcome_ui.h"

#include "engine/core/register.h"

namespace idle {

ENGINE_REGISTER(IdleWelcomeUI)

Task<> IdleWelcomeUI::InitializeInternal() {
    for (const auto& button : {_blackVeil, _okButton}) button->SetCallback({this, &IdleWelcomeUI::TweenOutAndClose});
    return TweenInAsync();
}

}  // namespace idle
