/*
 * Gives a level script its run-time entry points and the checks shown to its author. Execute
 * passes the context on to the root node, whose result becomes the scenario's. The validators and
 * the message builders both rest on Goal::IsValid, so the text names the same goals that made the
 * check fail.
 */
#include "scenarios/level_scenario.h"

#include "engine/core/register.h"
#include "engine/render/sprite.h"

namespace level_scenarios {
namespace {

std::string GoalsMessage(const std::vector<Goal>& goals) {
    std::string message = "Level contains invalid goals:\n";
    for (std::size_t i = 0; i < goals.size(); ++i) {
        if (goals[i].IsValid()) continue;
        // A goal without a name is shown by its position counted from 1, so the third one becomes
        // "#3".
        const std::string name = goals[i].Id().empty() ? fmt::format("#{}", i + 1) : goals[i].Id();
        message += fmt::format("Goal {} has invalid parameters\n", name);
    }
    return message;
}

}  // namespace

ENGINE_REGISTER(LevelScenario)

int LevelScenario::Item::Skin::GetSuitabilityScore(int points) const {
    // With a range of 5 to 10, 7 points score 0 and 12 points score -2, so the highest score fits
    // best. The bounds may be given in either order.
    return -std::abs(points - std::clamp(points, std::min(PointsMin, PointsMax), std::max(PointsMin, PointsMax)));
}

std::shared_ptr<LevelScenario> LevelScenario::Copy() const {
    return std::make_shared<LevelScenario>(engine::Clone(*this));
}

Task<bool> LevelScenario::Execute(LevelScenarioNode::Context context) const {
    return _root ? _root->Execute(std::move(context)) : engine::Finished(false);
}

const LevelScenario::Item* LevelScenario::GetItem(const std::string& goal) const {
    // When several items share a goal key, the first is used.
    const auto item = std::ranges::find(_items, goal, &Item::Goal);
    return item == _items.end() ? nullptr : &*item;
}

bool LevelScenario::ValidateRequiredGoals() const {
    return _requiredGoals.empty() || !std::ranges::all_of(_requiredGoals, &Goal::IsValid);
}

bool LevelScenario::ValidateOptionalGoals() const {
    // Unlike the required goals, an empty list is no problem here.
    return !std::ranges::all_of(_optionalGoals, &Goal::IsValid);
}

std::string LevelScenario::GetRequiredGoalsErrorMessage() const {
    return _requiredGoals.empty() ? "Level must contain at least one goal" : GoalsMessage(_requiredGoals);
}

std::string LevelScenario::GetOptionalGoalsErrorMessage() const {
    return GoalsMessage(_optionalGoals);
}

Color LevelScenario::GetInspectorColor(const Ref<LevelScenarioNode>& reference) {
    return reference ? Color::White : GetInspectorErrorColor();
}

Color LevelScenario::GetInspectorColor(const std::string& identifier) {
    return identifier.empty() ? GetInspectorErrorColor() : Color::White;
}

}  // namespace level_scenarios
