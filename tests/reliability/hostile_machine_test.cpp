/*
 * Checks that progress survives a process killed at any moment and a disk that refuses to write. A
 * tally of one item serves as the measure: it rises by known steps, so the number found after a
 * restart tells which save was loaded. The first test forks a child that plays and saves until it
 * is killed, then loads its folder in the parent. The others run PlayThrough with a different way
 * of making writes fail.
 */
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "progress/player_progress.h"
#include "soak.h"
#include "support/engine_test.h"
#include "support/lobby_driver.h"

namespace {

namespace fs = std::filesystem;
using support::GameDriver;

/// An item that only these tests hand out.
constexpr auto Tally = configs::ItemId::HeroCardAbstract;

int Tallied() {
    return GameSession::PlayerProgress().ItemsState().GetItemCount(Tally);
}

// A leftover name with "tmp" or "broken" would mean an unfinished write or a save that was judged
// damaged.
void ExpectNoDebris(const fs::path& folder) {
    for (const auto& file : fs::directory_iterator(folder))
        EXPECT_THAT(file.path().filename().string(), testing::Not(testing::ContainsRegex("tmp|broken")));
}

/// Saves a higher tally in every frame, and tells of each once the frame is over.
[[noreturn]] void TallyUntilKilled(const fs::path& folder, std::atomic<int>& saved) noexcept {
    GameDriver game({.DataFolder = folder});
    game.Boot();
    while (true) {
        GameDriver::GrantItem(Tally, 1);
        game.Step();
        // Set after the step, so the parent learns of a tally once its frame is over.
        saved = Tallied();
    }
}

TEST(Killed, TheGameStartsAgainWithTheLastSaveOrTheOneUnderWay) {
    const support::TemporaryFolder folder;
    // Fork copies ordinary memory, so the counter lives in a shared mapping where the parent sees
    // the child's updates.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    const Guard unmap([shared] { munmap(shared, sizeof(std::atomic<int>)); });
    std::atomic<int>& saved = *new (shared) std::atomic<int>(0);
    std::mt19937 random(1);

    for (int round = 0; round < support::Repeats(2); ++round) {
        const int before = saved;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) TallyUntilKilled(folder.Path(), saved);
        // Every fourth is killed while it starts.
        while (round % 4 != 0 && saved == before) {
            // With WNOHANG, 0 means that the child still runs; anything else ends the wait, which
            // could otherwise last forever.
            ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "it ended by itself";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A random delay below 60 ms lets the kill fall at different points of a frame.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 60'000));
        kill(child, SIGKILL);
        // Waits until the child is gone, so that it no longer writes to the folder that the parent
        // is about to load.
        waitpid(child, nullptr, 0);

        GameDriver game({.DataFolder = folder.Path()});
        game.Boot();
        // The kill may fall between the write and the update of the counter: with 7 reported, the
        // file may hold 7 or 8.
        ASSERT_THAT(Tallied() - saved, testing::AnyOf(0, 1));
        ASSERT_THAT(game.Errors(), testing::IsEmpty());
        saved = Tallied();
        game.Shutdown();
        ExpectNoDebris(folder.Path());
    }
}

class FailingDisk : public support::TestOn<support::LobbyDriver> {
protected:
    // `failure` breaks the disk and returns the guard that mends it at the end of the scope. The
    // first item is granted on a working disk, the second on a failing one.
    void PlayThrough(const std::function<Guard()>& failure) {
        Boot();
        GrantItem(Tally, 1);
        Step();
        {
            const Guard failing = failure();
            GrantItem(Tally, 1);
            StartLevel();
            LeaveLevel();
            Advance(6);
            App().SetPaused(true);
            App().SetPaused(false);
        }
        EXPECT_GT(TakeErrors("Can't save PlayerProgress"), 0);
        Advance(4);
        const auto save = engine::Json::Parse(engine::ReadFile(DataFolder() / "PlayerProgress").value());
        // The second item was kept in memory and reaches the file once the disk works, with
        // nothing new granted.
        EXPECT_EQ(pp::PlayerProgress::FromJson(save).ItemsState.GetItemCount(Tally), 2);
        ExpectNoDebris(DataFolder());

        {
            const Guard failing = failure();
            GrantItem(Tally, 1);
            Shutdown();
        }
        TakeErrors(DataFolder().string());
        Reboot();
        // The third item was granted and the game shut down while the disk failed, so it is lost,
        // but the earlier save with 2 is still whole.
        EXPECT_EQ(Tallied(), 2);
    }
};

TEST_F(FailingDisk, WhenItFillsTheGamePlaysOnAndSavesOnceItCan) {
    PlayThrough([] {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit few{16, usual.rlim_max};  // bytes that a file may hold
        // The signal for exceeding the limit would end the process by default; ignored, it lets
        // the write fail with an error instead. Lowering the soft limit alone allows the guard to
        // raise it again.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &few);
        return Guard([usual] { setrlimit(RLIMIT_FSIZE, &usual); });
    });
}

// Permissions do not stop root, so a plain file takes the folder's place.
TEST_F(FailingDisk, WhenNoFileCanBeMadeTheGamePlaysOnAndSavesOnceItCan) {
    PlayThrough([folder = DataFolder()] {
        const fs::path away = folder.string() + "-away";
        fs::rename(folder, away);
        engine::WriteFileAtomically(folder, "");
        return Guard([folder, away] {
            // The plain file has to go first, since a folder cannot be renamed over it.
            fs::remove(folder);
            fs::rename(away, folder);
        });
    });
}

}  // namespace
