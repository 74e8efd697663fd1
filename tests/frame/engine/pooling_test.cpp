/*
 * Checks object pools through a probe component that records its creation and its resets. The
 * tests take and return instances, drive the manager's updates by hand and compare how many
 * instances exist and how many lie idle.
 */
#include "engine/assets/assets.h"
#include "engine/core/register.h"
#include "engine/scene/scene.h"
#include "frame/engine/pooling_manager.h"
#include "frame/prelude.h"
#include "support/engine_test.h"

namespace pooling {
namespace {

struct PooledProbe final : ReusableObject {
    void OnCreated() override { WasCreated = true; }
    void Dispose() override {
        // No test calls this directly: returning an instance leads here. The nested return below
        // must therefore have no effect, which the count of a single reset confirms.
        ++Resets;
        ReturnToCache();
    }

    bool WasCreated = false;
    int Resets = 0;
    ENGINE_FIELDS(PooledProbe, ReusableObject)
};
ENGINE_REGISTER(PooledProbe)

struct OpenManager final : PoolingManager {
    using PoolingManager::CancellationToken;
    using PoolingManager::FillReusableCache;
};

class Pooling : public support::EngineTest {
protected:
    Pooling() {
        for (const char* key : {"Shot", "Spark"})
            engine::Assets::Provide(key, R"({"components": {"PooledProbe": {}}})");
    }

    // GetPool loads the pool if there is none yet, so even asking for a count can create one.
    int Created(const char* key) { return pools->GetPool(key).Result()->CreatedInstancesCount(); }
    int Idle(const char* key) { return pools->GetPool(key).Result()->CachedInstancesCount(); }
    void TopUp(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            pools->LateUpdate();
        }
    }

    Owned<OpenManager> pools = Make<OpenManager>();
};

TEST_F(Pooling, HandsOutTheLongestIdleInstance) {
    pools->FillReusableCache("Shot", 3).Result();
    std::vector<Ref<PooledProbe>> order;
    for (int i = 0; i < 9; ++i) {
        const auto shot = order.emplace_back(pools->Take<PooledProbe>("Shot"));
        EXPECT_TRUE(shot->Node().IsActiveInHierarchy());
        EXPECT_EQ(shot->Node().Position().z, 0);
        shot->ReturnToCache();
        EXPECT_FALSE(shot->Node().IsActiveInHierarchy());
        // The search finds where this instance was first handed out. With three instances used in
        // turn, round 4 must give the one from round 1.
        EXPECT_EQ(std::ranges::find(order, shot) - order.begin(), i % 3);
    }
    EXPECT_EQ(Created("Shot"), 3);
}

TEST_F(Pooling, AnInstanceTakenDeactivatedHasBeenCreated) {
    const auto shot = pools->GetInstanceFromCache<PooledProbe>("Shot", true).Result();
    EXPECT_TRUE(shot->WasCreated);
    EXPECT_FALSE(shot->Node().IsActiveSelf());
    // A taken instance sits at the root of the scene, not below a parent.
    EXPECT_EQ(shot->Node().Path(), "Shot");
}

TEST_F(Pooling, ASecondReturnAndAStaleDelayedOneAreIgnored) {
    const auto shot = pools->Take<PooledProbe>("Shot");
    shot->ReturnToCache(1.f);
    // Overtakes the delayed return above. The calls after it find the instance idle and do
    // nothing.
    shot->ReturnToCache();
    shot->ReturnToCache();
    shot->ReturnToCache(1.f);
    EXPECT_EQ(Idle("Shot"), 1);
    EXPECT_EQ(shot->Resets, 1);

    ASSERT_EQ(pools->Take<PooledProbe>("Shot"), shot);
    shot->ReturnToCache(2.f);
    // Both one-second returns from the earlier use would be due by now, and neither may end the
    // new use. Only the two-second one counts, and it is due before 2.5 s.
    Advance(1.5);
    EXPECT_FALSE(shot->IsIdle());
    Advance(1);
    EXPECT_TRUE(shot->IsIdle());
}

TEST_F(Pooling, FillsAtOnceWithinLimitsAndTheRestFourAFrameInTurn) {
    pools->InitializePool("Shot", 5).Result();
    pools->FillReusableCache("Spark", 41, true).Result();
    pools->LateUpdate();
    EXPECT_EQ(Created("Shot"), 16);
    EXPECT_EQ(Created("Spark"), 30);

    // Taking 14 of 16 leaves 2 idle, below the 5 wanted, so this pool competes with the other
    // again. The four instances of the next frame are split two and two: 18 and 32.
    for (int i = 0; i < 14; ++i) pools->Take("Shot");
    TopUp(1);
    EXPECT_EQ(Created("Shot"), 18);
    EXPECT_EQ(Created("Spark"), 32);
    TopUp(10);
    EXPECT_EQ(Idle("Shot"), 5);
    EXPECT_EQ(Created("Spark"), 41);
}

TEST_F(Pooling, PhysicsStepsLockEveryOtherFrameAtMost) {
    std::vector<int> created;
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        pools->FixedUpdate();
        // Called for its side effect: the pool has to exist before LateUpdate can fill it.
        Created("Shot");
        pools->LateUpdate();
        created.push_back(Created("Shot"));
    }
    // FixedUpdate runs in all four frames, but filling is held back only in the first and third.
    EXPECT_EQ(created, (std::vector{0, 4, 4, 8}));
}

TEST_F(Pooling, AFailedOrCancelledLoadLeavesNoPoolToWaitFor) {
    EXPECT_THROW(pools->GetPool("Late").Result(), engine::DataError);
    // The second request must fail by itself instead of waiting on what the first left behind.
    EXPECT_THROW(pools->GetPool("Late").Result(), engine::DataError);
    engine::Assets::Provide("Late", R"({"extends": "Shot"})");

    const CancellationSource source;
    source.Cancel();
    pools->CancellationToken = source.Token();
    EXPECT_THROW(pools->GetPool("Late").Result(), engine::Cancelled);
    pools->CancellationToken = {};
    EXPECT_TRUE(pools->Take("Late"));
}

TEST_F(Pooling, ToleratesInstancesAndScenesThatDiedFirst) {
    const auto broken = pools->Take("Shot");
    broken->ReturnToCache();
    // Dies while lying in the cache, so the next Take has to pass over it.
    broken->Node().Destroy();
    const auto shot = pools->Take("Shot");
    EXPECT_NE(shot, broken);

    pools->Take("Spark")->ReturnToCache();
    // What is made persistent outlives the scene change below, whereas the idle Spark is not
    // protected from it.
    Require("Shot").MakePersistent();
    engine::Assets::Provide("Empty", "{}");
    engine::Scene::LoadNow("Empty");
    pools->Dispose();
    pools.Reset();
    Step();
    // With the manager gone there is no cache to return to, and the instance is destroyed instead.
    shot->ReturnToCache();
    Step();
    EXPECT_FALSE(shot);
}

}  // namespace
}  // namespace pooling
