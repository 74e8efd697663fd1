#include "idle/tab/idle_tab_button.h"

#include "engine/animation/state_graph.h"
#include "engine/core/register.h"

namespace idle {

ENGINE_REGISTER(IdleTabButton)

void IdleTabButton::SetSelectState(bool value, bool animate) {
    if (animate && value == _isSelected) return;
    _isSelected = value;
    if (animate) {
        _tabAnimator->SetTrigger(value ? "Select" : "Unselect");
    } else {
        _tabAnimator->SetTrigger(value ? "SelectImmediate" : "UnselectImmediate");
    }
    _content->SetActive(value);
}

}  // namespace idle
