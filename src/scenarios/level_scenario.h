#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scenarios/goal.h"
#include "scenarios/nodes/level_scenario_node.h"

namespace engine {
struct Sprite;
}

namespace level_scenarios {

/// One level's script: its goals, the root of its node tree, and how goal items look in the hero's bag.
class LevelScenario final : public ILevelScenarioNode {
public:
    using Goal = level_scenarios::Goal;
    using GoalLimit = level_scenarios::GoalLimit;

    struct Item {
        /// The look of a dropped item that is worth some number of points.
        struct Skin {
            int PointsMin = 0;
            int PointsMax = 0;
            std::shared_ptr<const engine::Sprite> Sprite;

            /// 0 when the skin fits, otherwise minus the distance by which it misses.
            int GetSuitabilityScore(int points) const;
            ENGINE_RECORD(Skin, PointsMin, PointsMax, Sprite)
        };

        std::string Goal;
        bool ShowInPlayerBag = true;
        std::shared_ptr<const engine::Sprite> BagProgressIcon;
        int BagProgressValue = 1;
        std::vector<Skin> Skins;
        ENGINE_RECORD(Item, Goal, ShowInPlayerBag, BagProgressIcon, BagProgressValue, Skins)
    };

    /// Some nodes keep state as they run, so each battle runs a copy. Its nodes join the active task scope.
    std::shared_ptr<LevelScenario> Copy() const;
    /// A scenario without a root fails at once.
    Task<bool> Execute(LevelScenarioNode::Context context) const;

    const std::vector<Goal>& RequiredGoals() const { return _requiredGoals; }
    const std::vector<Goal>& OptionalGoals() const { return _optionalGoals; }
    Ref<LevelScenarioNode> Root() const { return _root; }
    /// Null when no item stands for that goal key.
    const Item* GetItem(const std::string& goal) const;

    ChildrenType GetChildrenType() const override { return ChildrenType::Single; }

    /// True when there is a problem to show to the author.
    bool ValidateRequiredGoals() const;
    bool ValidateOptionalGoals() const;
    std::string GetRequiredGoalsErrorMessage() const;
    std::string GetOptionalGoalsErrorMessage() const;

    /// How a tool tints a field that must not be empty.
    static Color GetInspectorErrorColor() { return {1.f, 0.75f, 0.75f, 1.f}; }
    static Color GetInspectorColor(const Ref<LevelScenarioNode>& reference);
    static Color GetInspectorColor(const std::string& identifier);
    Color GetRootColor() const { return GetInspectorColor(Root()); }

private:
    Owned<LevelScenarioNode>* Slot(int index) override { return index == 0 ? &_root : nullptr; }

    std::vector<Goal> _requiredGoals;
    std::vector<Goal> _optionalGoals;
    Owned<LevelScenarioNode> _root;
    std::vector<Item> _items;
    ENGINE_RECORD(LevelScenario, _requiredGoals, _optionalGoals, _root, _items)
};

}  // namespace level_scenarios
