/*
 * Places the joystick where the finger lands and shows or hides it through the opacity of its
 * group. Steering itself stays with the base joystick.
 */
#include "characters/base/floating_joystick.h"

#include "engine/canvas/ui_group.h"
#include "engine/canvas/ui_rect.h"
#include "engine/core/register.h"
#include "frame/game_session.h"
#include "progress/player_progress.h"
#include "progress/states/settings_state.h"

namespace core {

ENGINE_REGISTER(FloatingJoystick)

void FloatingJoystick::OnStarted() {
    Joystick::OnStarted();
    SetActiveView(false);
}

void FloatingJoystick::OnPointerDown(const engine::PointerEvent& event) {
    // Moved before the base handles the press, so that the base finds the background already under
    // the finger.
    Background().SetAnchoredPosition(ScreenPointToAnchoredPosition(event.Position));
    SetActiveView(true);
    Joystick::OnPointerDown(event);
}

void FloatingJoystick::Release() {
    SetActiveView(false);
    Joystick::Release();
}

void FloatingJoystick::SetActiveView(bool isActive) {
    // The setting is read at each change and affects only the drawing: a hidden joystick still
    // steers.
    if (viewGroup) viewGroup->SetAlpha(isActive && GameSession::PlayerProgress().SettingsState().Joystick ? 1.f : 0.f);
}

}  // namespace core
