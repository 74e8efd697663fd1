/*
 * Checks the random directions that a level's constants hand out and the enemy cap they hold once
 * remote settings are applied. The first test draws from a seeded generator, so its result
 * repeats. The second writes or removes the stored settings file, restarts, patches the authored
 * value and only then starts the level whose constants it reads.
 */
#include <set>

#include "battle/core_constants.h"
#include "engine/assets/assets.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "frame/engine/seeded_random.h"
#include "support/battle_test.h"

namespace core {
namespace {

using CoreConstantsTest = support::BattleTest;

TEST_F(CoreConstantsTest, RandomDirectionsAreTheSeventyTwoUnitStepsOfFiveDegrees) {
    StartLevel();
    utils::SeededRandom random(7);
    std::set<int> angles;
    for (int draw = 0; draw < 3000; ++draw) {
        const Vector3 direction = Level().Constants().GetRandomNormalizedDirection(random);
        ASSERT_NEAR(engine::Length(direction), 1.f, 1e-5f);
        ASSERT_EQ(direction.z, 0.f);
        // 0 degrees is up and 90 is to the left.
        const float degrees = engine::AngleOf(engine::ToVector2(direction)) - 90.f;
        const int step = engine::RoundToInt(degrees / 5.f);
        ASSERT_NEAR(degrees, 5.f * static_cast<float>(step), 1e-3f);
        // A remainder keeps its sign in C++, so 72 is added before the second one: step -54, which
        // is -270 degrees, gives 18, the same entry as 90 degrees.
        angles.insert((step % 72 + 72) % 72);
    }
    EXPECT_EQ(angles.size(), 72u);
}

TEST_F(CoreConstantsTest, OnlyAPositiveRemoteLimitReplacesTheEnemyCap) {
    constexpr int authored = 77;
    const struct {
        std::optional<int> Remote;
        int Expected;
    } cases[]{{std::nullopt, authored}, {0, authored}, {-5, authored}, {authored + 100, authored + 100}, {20, 20}};
    for (const auto& [remote, expected] : cases) {
        SCOPED_TRACE(remote.value_or(-999));
        const auto file = DataFolder() / "remote_settings.json";
        if (remote) {
            engine::WriteFileAtomically(
                file, fmt::format(R"({{"configs": {{"settings": {{"MaxEnemiesLimit": {}}}}}}})", *remote));
        } else {
            std::filesystem::remove(file);
        }
        Restart();
        // The number has to match authored above. Rows 177 and 20 show that a remote limit can
        // raise the cap as well as lower it.
        engine::Assets::Patch(CoreConstants::CoreConstantsAssetKey, R"({"MaxEnemiesCount": 77})");
        // An address that cannot be fetched, so that the stored copy is read.
        engine::Platform::Settings().Set("remoteConfigUrl", "none://settings");
        StartLevel();
        EXPECT_EQ(Level().Constants().MaxEnemiesCount, expected);
    }
}

}  // namespace
}  // namespace core
