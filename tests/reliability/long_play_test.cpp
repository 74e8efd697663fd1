#include <malloc.h>

#include "engine/tasks/scheduler.h"
#include "soak.h"
#include "support/engine_test.h"
#include "support/lobby_driver.h"
#include "support/veteran.h"

namespace {

struct Usage {
    size_t Objects = Object::LiveCount();
    size_t Tasks = engine::Scheduler::LiveTaskCount();
    /// Always 0 under the sanitizers, which have an allocator and a leak check of their own.
    size_t HeapBytes = mallinfo2().uordblks + mallinfo2().hblkhd;
};

class LongPlay : public support::TestOn<support::LobbyDriver> {
protected:
    /// Through every tab, into a fight, and out by winning or by giving up.
    void PlayRound(bool wins) {
        VisitTabs();
        StartLevel({.Scenario = std::nullopt});
        for (const float x : {-2.f, 2.f}) SpawnEnemy("Grub", {x, 0});
        Advance(3);
        if (wins) {
            Level().GameFinishedPlayerWin();
            TapWhenReady("WinUI/Ok");
            AwaitLobby();
        } else {
            LeaveLevel();
        }
        SettleLobby();
    }

    Usage PlayTwoRounds() {
        PlayRound(true);
        PlayRound(false);
        Advance(3);
        return {};
    }
};

TEST_F(LongPlay, RoundsOfLobbyAndLevelLeaveNothingBehind) {
    Boot();
    support::MakeVeteran(support::WinsToKnowEverything);
    Reboot();
    SettleLobby();
    PlayTwoRounds();  // chance decides in which round a drop or a sound is first needed, and is then kept
    const Usage warm = PlayTwoRounds();

    const int pairs = support::Repeats(1);
    int growths = 0;
    Usage last = warm;
    for (int pair = 0; pair < pairs; ++pair) {
        const Usage before = std::exchange(last, PlayTwoRounds());
        growths += last.Objects > before.Objects;
    }
    // Now and then the progress made gives the lobby something more to show; a leak grows every time.
    EXPECT_LE(growths, pairs / 10);
    EXPECT_EQ(last.Tasks, warm.Tasks);
    EXPECT_LT(last.HeapBytes, warm.HeapBytes + 200'000);
}

}  // namespace
