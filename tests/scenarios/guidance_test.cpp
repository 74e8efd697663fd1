#include "engine/canvas/label.h"
#include "engine/platform/screen.h"
#include "support/staged_level_test.h"

namespace {

using Guidance = support::StagedLevelTest;

TEST_F(Guidance, TheObjectiveLineFollowsItsGoalUpToTheTargetAndCanBeHidden) {
    Play(R"({"$type": "LevelScenario",
      "_optionalGoals": [{"_id": "Nests", "_uniqueId": "nests", "_target": 3, "_loss": -1}],
      "_root": {"$type": "Timeline", "_children": [
        {"Time": 0, "Event": {"$type": "SetObjective", "_title": "objective.nests", "_goal": "nests"}},
        {"Time": 5, "Event": {"$type": "SetObjective"}},
        {"Time": 3600, "Event": {"$type": "SetResult"}}]}})");
    const Ref<SceneObject> line = Find("CoreUI/Objective");
    ASSERT_TRUE(line);
    for (const auto& [points, shown] : {std::pair(0, "0/3"), {2, "2/3"}, {7, "3/3"}}) {
        Director().SetGoalPoints("nests", points);
        Step();
        const std::string text = line->GetInChildren<engine::Label>()->Text();
        EXPECT_TRUE(text.ends_with(shown)) << text;
    }
    Advance(6);
    EXPECT_FALSE(line->IsActiveSelf());
}

TEST_F(Guidance, TheFirstLevelOffersASkillWithinTwentySecondsToAHeroWhoWalksUpAndDown) {
    StartLevel({.Scenario = std::nullopt});
    const Vector2 stick = engine::Screen::Size() * Vector2(0.5f, 0.25f);
    Press(stick);
    bool offered = false;
    for (int leg = 0; leg < 10 && !offered; ++leg) {
        MoveTo(stick + Vector2(0, leg % 2 == 0 ? 100 : -100));
        offered = RunUntil([] { return static_cast<bool>(Find("SelectSkillUI")); }, 2);
    }
    EXPECT_TRUE(offered);
}

}  // namespace
