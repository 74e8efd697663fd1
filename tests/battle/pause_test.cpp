/*
 * Checks how pause requests, queued popups and app suspension share one pause counter. Time slows
 * while at least one request is held and recovers when the last is released. Popups enter through
 * the action queue, one at a time, and hold a request while they are up, so the tests read the
 * counter to see who still holds it. Leaving the level has to clear both open and waiting popups.
 */
#include "battle/items/boss_crate_type.h"
#include "battle/managers/core_action_queue_manager.h"
#include "battle/managers/pause_manager.h"
#include "battle/ui/pause_ui.h"
#include "skills/economy/select_skill_ui.h"
#include "skills/economy/take_boss_crate_ui.h"
#include "support/battle_test.h"
#include "ui/ui_manager.h"

namespace core {
namespace {

class PauseTest : public support::BattleTest {
protected:
    void SetUp() override { StartLevel(); }

    template <class Screen>
    static Ref<Screen> Shown() {
        // Gives an empty reference when no such screen is open, so the result can be used directly
        // as a condition.
        return GameSession::UiManager().FindUi<Screen>();
    }
    static void QueueCrate() {
        Level().ActionQueueManager().AddAction(Make<TakeBossCrateAction>(BossCrateType::Small));
    }
};

TEST_F(PauseTest, TimeEasesOutAndBackWithoutAJumpOnceEveryRequestIsReleased) {
    Guard first = Level().PauseManager().Hold(), second = Level().PauseManager().Hold();
    Advance(0.15);
    const float slowed = Clock::TimeScale();
    EXPECT_NEAR(slowed, 0.5f, 0.1f);
    first.Release();
    second.Release();
    // Read before another frame has run: releasing the requests must start the way back from the
    // present speed, not jump to full speed.
    EXPECT_NEAR(Clock::TimeScale(), slowed, 0.1f);
    Advance(3);
    EXPECT_EQ(Clock::TimeScale(), 1.f);

    // Two requests minus one leaves one, so time still has to come to a stop.
    Level().PauseManager().SetPauseCounter(2);
    Level().PauseManager().Unpause();
    Advance(1.5);
    EXPECT_LT(Clock::TimeScale(), 1e-4f);
}

TEST_F(PauseTest, QueuedPopupsComeOneAtATimeAndEachHoldsThePause) {
    Level().ActionQueueManager().AddAction(Make<SelectSkillAction>(1));
    QueueCrate();
    Advance(1);
    ASSERT_TRUE(Shown<SelectSkillUI>());
    EXPECT_FALSE(Shown<TakeBossCrateUI>());
    EXPECT_EQ(Level().PauseManager().PauseCounter(), 1);

    Shown<SelectSkillUI>()->TweenOutAndClose();
    // The skill popup gives up its hold as soon as it begins to close, while the crate popup below
    // keeps it until its closing animation is over. The counter is therefore read at once and
    // again a second later.
    EXPECT_EQ(Level().PauseManager().PauseCounter(), 0);
    Advance(1);
    ASSERT_TRUE(Shown<TakeBossCrateUI>());
    Shown<TakeBossCrateUI>()->TweenOutAndClose();
    EXPECT_EQ(Level().PauseManager().PauseCounter(), 1);
    Advance(1);
    EXPECT_EQ(Level().PauseManager().PauseCounter(), 0);
}

TEST_F(PauseTest, GoingToTheBackgroundOpensThePauseOnlyWhenNoOtherPopupIsUp) {
    // Two visits in a row must still give one pause screen and one request.
    for (int visit = 0; visit < 2; ++visit) {
        App().SetPaused(true);
        App().SetPaused(false);
    }
    Advance(1);
    ASSERT_TRUE(Shown<PauseUI>());
    EXPECT_EQ(Level().PauseManager().PauseCounter(), 1);
    Shown<PauseUI>()->TweenOutAndClose();
    Advance(1);
    ASSERT_FALSE(Shown<PauseUI>());

    // The popup has just been queued when the app goes to the background, so the pause screen must
    // give way to it and the counter stays at 1.
    Level().ActionQueueManager().AddAction(Make<SelectSkillAction>(1));
    App().SetPaused(true);
    App().SetPaused(false);
    Advance(1);
    EXPECT_TRUE(Shown<SelectSkillUI>());
    EXPECT_FALSE(Shown<PauseUI>());
    EXPECT_EQ(Level().PauseManager().PauseCounter(), 1);
}

TEST_F(PauseTest, LeavingClosesAnOpenPopup) {
    QueueCrate();
    Advance(0.5);
    ASSERT_TRUE(Shown<TakeBossCrateUI>());
    LeaveLevel();
    EXPECT_FALSE(Shown<TakeBossCrateUI>());
}

TEST_F(PauseTest, LeavingCallsOffPopupsThatAreOnTheirWayOrQueued) {
    QueueCrate();
    QueueCrate();
    // No time passes after queueing, so neither popup has been seen yet. One may already be on its
    // way while the other waits, and both have to be dropped.
    LeaveLevel();
    EXPECT_FALSE(Shown<TakeBossCrateUI>());
}

}  // namespace
}  // namespace core
