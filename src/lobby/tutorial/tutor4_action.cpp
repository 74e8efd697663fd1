#include "lobby/tutorial/tutor4_action.h"

#include "idle/idle_helper.h"
#include "idle/popups/assign_idle_hero_ui.h"
#include "idle/tab/idle_ui.h"
#include "lobby/tutorial/tutor4_ui.h"
#include "progress/requirement_checks.h"

namespace lobby {

using command_processor::PreconditionResult;
using command_processor::RequirementChecks;
using events::UIShowEvent;
using idle::IdleHelper;

bool Tutor4Action::CheckPrecondition() const {
    // The last step needs a hero who is waiting for a seat.
    return !IsComplete(Id) && RequirementChecks::CheckIdleMinLevel() == PreconditionResult::Ok &&
           IdleHelper::State().AssignedHeroes().empty() && IdleHelper::State().CanAssignHeroes();
}

Task<> Tutor4Action::DoExecute() {
    // The tutorial is offered before the welcome, but until that has brought the tab there is nothing to point at.
    if (!IdleHelper::State().IsWelcomeSeen()) co_return;
    co_await OpenOverlay<Tutor4UI>();
    co_await TabStep<idle::IdleUI>();
    co_await Step<UIShowEvent>(
        [](const UIShowEvent& event) { return static_cast<bool>(event.Ui.As<idle::AssignIdleHeroUI>()); });
    co_await Step<events::IdleHeroAssignedEvent>();
    CompleteTutor(Id);
}

}  // namespace lobby
