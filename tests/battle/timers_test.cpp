/*
 * Steps game time frame by frame to pin down when cooldowns, phases and repeated runs fall due. A
 * length has to be exceeded, not merely reached, before a timer is cool. The attack timers get
 * their stat through global events, which they follow from Initialize until Dispose.
 */
#include "battle/utils/attack_cooldown_timer.h"
#include "frame/events/common_events.h"
#include "skills/framework/player_stat.h"
#include "support/engine_test.h"

namespace core {
namespace {

/// Frames of an eighth of a second, so that every time is exact.
class TimersTest : public support::EngineTest {
protected:
    TimersTest() : EngineTest({.FrameSeconds = 0.125}) {}

    static void ChangeStat(PlayerStatType type, float value) {
        events::GlobalEventManager::Publish(events::PlayerStatFloatChangedCoreEvent(type, 0.f, value));
    }
};

TEST_F(TimersTest, CooldownEndsOnlyAfterMoreThanItsLengthOfGameTime) {
    CooldownTimer timer(1.f);
    EXPECT_TRUE(timer.TryAction());
    Step(4);
    EXPECT_FALSE(timer.TryAction());
    EXPECT_FLOAT_EQ(timer.Estimation(), 0.5f);
    // Eight frames make exactly 1 second, which is not yet more than the length. The next eight
    // add nothing at time scale 0, and one more frame gives 1.125.
    Step(4);
    EXPECT_FALSE(timer.IsCool());

    Clock::SetTimeScale(0.f);
    Step(8);
    EXPECT_FALSE(timer.IsCool());
    Clock::SetTimeScale(1.f);
    Step();
    EXPECT_TRUE(timer.TryAction());
    timer.Reset();
    EXPECT_TRUE(timer.IsCool());
}

TEST_F(TimersTest, AttackTimersFollowTheStatAndKeepTheirBaseThroughZero) {
    AttackCooldownTimer single(2.f);
    AttackActiveModeCooldownTimer phased;
    phased.SetActiveDuration(3.f);
    phased.SetInactiveDuration(2.f);
    single.Initialize();
    phased.Initialize();

    // Lengths are the base of 2 times the stat, not the last length times it: 0.6 after 0.8 gives
    // 1.2, not 0.96. A negative stat gives 0, and 0.5 after that still finds the base.
    const std::pair<float, float> lengthByStat[]{{0.8f, 1.6f}, {0.6f, 1.2f}, {0.f, 0.f}, {-1.f, 0.f}, {0.5f, 1.f}};
    for (const auto& [stat, length] : lengthByStat) {
        ChangeStat(PlayerStatType::AttackCooldown, stat);
        // Another stat arrives through the same event and must not change the lengths.
        ChangeStat(PlayerStatType::Attack, 9.f);
        EXPECT_FLOAT_EQ(single.Cooldown(), length) << stat;
        EXPECT_FLOAT_EQ(phased.InactiveDuration(), length) << stat;
    }
    EXPECT_EQ(phased.ActiveDuration(), 3.f);

    single.Dispose();
    // If the timer still listened, this would make its length 4.
    ChangeStat(PlayerStatType::AttackCooldown, 2.f);
    EXPECT_FLOAT_EQ(single.Cooldown(), 1.f);
}

TEST_F(TimersTest, PhasesTakeTurnsStartingWithTheActiveOne) {
    std::string log;
    ActiveModeCooldownTimer timer;
    timer.SetActiveDuration(0.25f);
    timer.SetInactiveDuration(0.5f);
    timer.SetCallbacks(engine::Unowned([&] { log += '+'; }), engine::Unowned([&] { log += '-'; }));
    // The active phase of 0.25 ends on the fourth frame, at 0.375, and the inactive one of 0.5 on
    // the ninth, at 1.0.
    for (int frame = 0; frame < 9; ++frame) {
        timer.FixedUpdate();
        log += '.';
        Step();
    }
    EXPECT_EQ(log, "+...-.....+.");
}

TEST_F(TimersTest, ExecuterRunsAtOnceAndDoesNotMakeUpMissedRuns) {
    int runs = 0;
    TimerExecuter executer(engine::Unowned([&] { ++runs; }), 0.5f);
    executer.OnUpdate();
    EXPECT_EQ(runs, 1);
    // Five seconds hold ten periods, yet the two updates after them add a single run.
    Step(40);
    executer.OnUpdate();
    executer.OnUpdate();
    EXPECT_EQ(runs, 2);
    executer.Reset();
    executer.OnUpdate();
    EXPECT_EQ(runs, 3);
}

TEST_F(TimersTest, RandomCooldownDrawsANewLengthWithinItsRange) {
    RandomCooldownTimer timer(1.f, 2.f);
    std::set<int> lengths;
    for (int round = 0; round < 12; ++round) {
        ASSERT_TRUE(timer.IsCool());
        timer.OnAction();
        int frames = 0;
        for (; !timer.IsCool(); ++frames) Step();
        lengths.insert(frames);
    }
    EXPECT_GT(lengths.size(), 2u);
    // Lengths of 1 to 2 seconds are exceeded after 9 to 17 frames.
    EXPECT_GT(*lengths.begin(), 8);
    EXPECT_LE(*lengths.rbegin(), 17);
}

}  // namespace
}  // namespace core
