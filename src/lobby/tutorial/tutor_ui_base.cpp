/*
 * Keeps all steps inactive until one is asked for by index, then activates, enables and reports
 * it.
 */
#include "lobby/tutorial/tutor_ui_base.h"

#include "engine/core/register.h"
#include "lobby/tutorial/step_base.h"
#include "services/analytics/analytics_helper.h"

namespace lobby {

ENGINE_REGISTER(TutorUIBase)
ENGINE_REGISTER(StepBase)

Task<> TutorUIBase::InitializeInternal() {
    for (const Ref<StepBase>& step : _steps) step->Node().SetActive(false);
    return {};
}

void TutorUIBase::ShowStep(std::size_t i) {
    // at() throws if the action asks for more steps than the overlay has.
    StepBase& step = *_steps.at(i);
    step.Node().SetActive(true);
    step.Enable(this).Forget();
    // Overlay 2 with step 1 is reported as 2.1.
    analytics::AnalyticsHelper::OnTutorialStepStart(fmt::format("{}.{}", ID(), step.ID()));
}

void TutorUIBase::HideStep(std::size_t i) {
    StepBase& step = *_steps.at(i);
    step.Node().SetActive(false);
    step.Disable();
}

void TutorUIBase::OnDoDestroy() {
    UiBase::OnDoDestroy();
    // Lifted targets belong to other screens, so what was added to them has to be removed here.
    for (const Ref<StepBase>& step : _steps) {
        if (step) step->Disable();
    }
}

}  // namespace lobby
