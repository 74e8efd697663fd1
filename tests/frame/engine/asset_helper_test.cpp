/*
 * Checks loading, instantiating and unloading of assets against small JSON assets provided in
 * memory. Failures are read from the returned tasks, from null results or from the error log,
 * depending on the helper.
 */
#include "frame/engine/resources_helper.h"
#include "frame/engine/reusable_object.h"
#include "frame/prelude.h"
#include "frame/services/log_settings.h"
#include "support/engine_test.h"

namespace helpers {
namespace {

using utils::LogSettingsConfig;

class AssetLoading : public support::EngineTest {
protected:
    AssetLoading() {
        engine::Assets::Provide("UI/Thing", R"({"position": [1, 2], "components": {"ReusableObject": {}}})");
        engine::Assets::Provide("Record", R"({"$type": "LogSettingsConfig"})");
    }
};

TEST_F(AssetLoading, OnlyWhatWasLoadedByReferenceSurvivesUnloading) {
    // A weak pointer does not keep the asset alive, so whether it expires depends only on what the
    // helpers and the asset store still hold.
    const std::weak_ptr byKey = AssetHelper::LoadAssetAsync<LogSettingsConfig>("Record").Result();
    engine::Assets::UnloadUnused();
    EXPECT_TRUE(byKey.expired());

    const std::weak_ptr byReference = AssetHelper::LoadAssetAsyncByRef<LogSettingsConfig>({"Record"}).Result();
    engine::Assets::UnloadUnused();
    EXPECT_FALSE(byReference.expired());
    // An asset of another kind gives a null result, not an exception.
    EXPECT_FALSE(AssetHelper::LoadSceneObject({"Record"}).Result());
}

TEST_F(AssetLoading, FailuresAndCancellationArriveThroughTheTask) {
    // The call itself does not throw; the error waits in the task until Result is read.
    const auto missing = AssetHelper::InstantiateAsync("Nothing");
    EXPECT_THROW(missing.Result(), engine::DataError);

    const CancellationSource source;
    source.Cancel();
    EXPECT_THROW(AssetHelper::InstantiateAsync("UI/Thing", source.Token()).Result(), engine::Cancelled);
    EXPECT_FALSE(Find("Thing"));
}

TEST_F(AssetLoading, InstantiatesUnderAParentAndIntoANewScene) {
    engine::Assets::Provide("Stage", R"({"position": [10, 0]})");
    const auto stage = Await(AssetHelper::LoadSceneAsync("Stage"));
    const auto thing = AssetHelper::InstantiateAsync<pooling::ReusableObject>(Reference{"UI/Thing"}, stage).Result();
    // Under the stage the position is local: 10 + 1 and 0 + 2.
    EXPECT_EQ(thing->Node().Position2D(), Vector2(11, 2));
    // With true as the last argument, (1, 2) is the world position despite the parent.
    EXPECT_EQ(ResourcesHelper::Instantiate(thing, stage, true)->Node().Position2D(), Vector2(1, 2));
    EXPECT_EQ(ResourcesHelper::InstantiateUITemplate("Thing", stage)->Path(), "Stage/Thing");
}

TEST_F(AssetLoading, AMissingResourceIsNamed) {
    EXPECT_FALSE(ResourcesHelper::LoadAssetSafe<SceneObject>("Gone"));
    EXPECT_FALSE(ResourcesHelper::LoadUIAsset<SceneObject>("Gone"));
    // The UI loader puts "UI/" before the name and logs the full key.
    EXPECT_EQ(TakeErrors("Can't find asset: UI/Gone"), 1);
    EXPECT_THROW(ResourcesHelper::InstantiateTemplate("Gone"), engine::DataError);
    // An empty name is rejected as a bad argument, unlike a name that is not found.
    EXPECT_THROW(ResourcesHelper::InstantiateTemplate(""), std::invalid_argument);
}

}  // namespace
}  // namespace helpers
