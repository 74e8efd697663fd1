#include <gmock/gmock.h>

#include "engine/platform/notifications.h"
#include "frame/configs/configs.h"
#include "frame/configs/idle_config.h"
#include "frame/services/local_notifications_manager.h"
#include "frame/utils/time_helper.h"
#include "idle/idle_commands.h"
#include "progress/commands/level_commands.h"
#include "progress/player_progress.h"
#include "support/game_test.h"

namespace managers {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using std::chrono::local_seconds;
using std::chrono::seconds;

TEST(LocalNotifications, NightTimesMoveToNineInTheMorning) {
    const local_seconds day{std::chrono::days(20'000)};
    // Quiet hours run from 22:00 up to, but not including, 9:00. Hour and minute are replaced
    // while the seconds stay: 3:40:07 becomes 9:00:07, and 23:30:12 becomes 33h + 12s, which is
    // 9:00:12 on the next day.
    const std::pair<seconds, seconds> cases[] = {
        {0s, 9h},   {3h + 40min + 7s, 9h + 7s},    {9h - 1s, 9h + 59s}, {9h + 5min, 9h + 5min}, {22h - 1s, 22h - 1s},
        {22h, 33h}, {23h + 30min + 12s, 33h + 12s}};
    for (const auto& [planned, fired] : cases) {
        EXPECT_EQ((LocalNotificationsManager::OutsideQuietHours(day + planned) - day).count(), fired.count());
    }
}

class LocalNotificationsTest : public support::GameTest {
protected:
    static const std::map<int, engine::Notification>& Scheduled() {
        // A cast to a reference throws std::bad_cast if another service is installed, instead of
        // giving null.
        return dynamic_cast<engine::StandInNotifications&>(*engine::Platform::Services().Notifications).Scheduled;
    }
    static auto FiresIn(seconds delay) {
        // The offset is subtracted, so a zone ahead of UTC has a negative one: -180 minutes adds
        // three hours. The match is exact to the second, so the clock must not move between
        // planning and this call.
        const local_seconds now(seconds(Clock::UtcSeconds() - helpers::TimeHelper::TimeZoneOffsetMinutes() * 60));
        return Field(&engine::Notification::FireTime, LocalNotificationsManager::OutsideQuietHours(now + delay));
    }
    void StayAway(seconds time) {
        App().SetPaused(true);
        Clock::ShiftUtc(time);
        App().SetPaused(false);
    }
};

TEST_F(LocalNotificationsTest, OneEnergyReminderStandsWhileEnergyIsMissing) {
    Boot();
    const pp::IPlayerProgress& progress = GameSession::PlayerProgress();
    EXPECT_THAT(Scheduled(), IsEmpty());
    command_processor::StartLevelCommand(0).Execute();
    command_processor::StartLevelCommand(0).Execute();
    const seconds untilFull(progress.EnergyState().GetSecondsToRefillAllLives());
    // Two level starts must still leave a single entry, timed for the moment when all energy is
    // back.
    EXPECT_THAT(Scheduled(),
                ElementsAre(Pair(progress.NotificationsState().EnergyNotificationId(), FiresIn(untilFull))));

    Clock::ShiftUtc(untilFull);
    // The refill time has already passed, so this absence of no length only gives the app a chance
    // to drop the reminder.
    StayAway(0s);
    EXPECT_THAT(Scheduled(), IsEmpty());
}

TEST_F(LocalNotificationsTest, ChestRemindersLastUntilThePlayerIsBackAtAFullChest) {
    Boot();
    const pp::IPlayerProgress& progress = GameSession::PlayerProgress();
    const seconds period(std::llround(GameSession::Configs().IdleConfig().MaxIdlePeriodDuration()));
    command_processor::AssignIdleHeroCommand(progress.HeroesState().CurrentHeroId()).Execute();
    // One second short of a full chest, the return must leave all three reminders standing.
    StayAway(period - 1s);
    EXPECT_THAT(Scheduled(), SizeIs(3));

    command_processor::TakeStoredIdleItemsCommand({}).Execute();
    const auto& ids = progress.NotificationsState();
    // The map is ordered by id, so the three ids must ascend in this order. The later two follow
    // the full chest by three and seven days.
    EXPECT_THAT(Scheduled(), ElementsAre(Pair(ids.IdleChestNotificationIdDay1(), FiresIn(period)),
                                         Pair(ids.IdleChestNotificationIdDay3(), FiresIn(period + 72h)),
                                         Pair(ids.IdleChestNotificationIdDay7(), FiresIn(period + 168h))));
    StayAway(period + 1s);
    EXPECT_THAT(Scheduled(), IsEmpty());
}

}  // namespace
}  // namespace managers
