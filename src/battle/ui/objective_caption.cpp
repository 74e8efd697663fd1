/*
 * Keeps a line of text in step with a goal by comparing, on each late update, the goal's value
 * with the one last shown. The text is rebuilt only when they differ.
 */
#include "battle/ui/objective_caption.h"

#include "battle/core.h"
#include "engine/core/register.h"
#include "scenarios/level_director.h"
#include "ui/widgets/localized_text.h"

namespace core {

ENGINE_REGISTER(ObjectiveCaption)

void ObjectiveCaption::Show(const std::string& textId, const std::string& goal) {
    _textId = textId;
    _goal = goal;
    Node().SetActive(!textId.empty());
    if (!textId.empty()) Refresh();
}

void ObjectiveCaption::OnLateUpdate() {
    if (Core::IsInBattleState() && Core::Instance().LevelDirector().GetGoalInfo(_goal).Value != _shownValue) Refresh();
}

void ObjectiveCaption::Refresh() {
    const auto info = Core::Instance().LevelDirector().GetGoalInfo(_goal);
    _shownValue = info.Value;
    localization::LocaleData text(_textId);
    if (info.Goal) {
        const int target = info.Goal->TargetValue();
        // The value is capped at the target, so 12 of 10 reads as 10. Without a goal the text is
        // shown as it stands.
        text = text.With("{value}", std::min(info.Value, target)).With("{target}", target);
    }
    _text->Initialize(text);
}

}  // namespace core
