/*
 * Runs the scene, camera, scroll and text helpers on small node trees, some of them spawned from
 * JSON. Work that spreads over frames goes forward as a test calls Step or RunUntil, so its
 * results are read after those calls. Expected positions follow from the sizes, scales and anchors
 * written in the trees.
 */
#include <gmock/gmock.h>

#include "engine/canvas/label.h"
#include "engine/canvas/pointer_router.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/ui_rect.h"
#include "engine/render/camera.h"
#include "frame/prelude.h"
#include "frame/utils/camera_extensions.h"
#include "frame/utils/scene_object_extensions.h"
#include "frame/utils/scroll_view_extensions.h"
#include "frame/utils/transform_extensions.h"
#include "frame/utils/ui_utils.h"
#include "support/engine_test.h"

namespace utils {
namespace {

using SceneUtils = support::EngineTest;

TEST_F(SceneUtils, AClonedSlotTakesThePlaceOfItsPattern) {
    Spawn(R"({"scale": 2, "children": {"List": {"children": {"Old": {}, "Pattern": {"position": [1, 2]}}}}})");
    const auto pattern = SceneObjectUtils::Find("List.Pattern");
    ASSERT_TRUE(pattern);
    EXPECT_FALSE(SceneObjectUtils::Find("List.Missing.Pattern"));
    EXPECT_THROW(TransformExtensions::GetTransform(pattern, "Missing"), std::runtime_error);

    // The pattern is passed as the child to spare, so Old goes and the pattern is still there to
    // clone.
    TransformExtensions::DestroyChildren(pattern->Parent(), pattern);
    const auto copy = SceneObjectExtensions::Clone(pattern, true);
    Step();
    EXPECT_THAT(TransformExtensions::GetAllChildren(pattern->Parent()), testing::ElementsAre(pattern, copy));
    // The local position (1, 2) is doubled by the root's scale.
    EXPECT_EQ(copy->Position2D(), Vector2(2, 4));
}

TEST_F(SceneUtils, AWorldPointIsCoveredByItsInterfacePoint) {
    const auto world =
        Spawn(R"({"position": [3, 0, -10], "components": {"Camera": {"_main": true, "_orthographicSize": 5}}})");
    const auto ui = Spawn(R"({"position": [0, -100], "components": {"Camera": {"_orthographicSize": 10}}})");
    UIUtils::SetUiCamera(ui->Get<engine::Camera>());

    // The orthographic size 5 is half the height, and the width follows a 9:16 screen: 10 * 9 / 16
    // = 5.625.
    EXPECT_EQ(CameraExtensions::GetOrthoSize(*world->Get<engine::Camera>()), Vector2(5.625f, 10));
    // The point lies (1, 2) from the world camera; the interface camera shows twice the height, so
    // the result lies (2, 4) from (0, -100).
    EXPECT_LT(engine::Length(UIUtils::WorldToUIPosition({4, 2, 0}) - Vector3(2, -96, 1)), 1e-3f);
    EXPECT_LT(engine::Length(UIUtils::GetUIPositionPercent(0.5f, 1) - Vector3(0, -90, 1)), 1e-3f);
}

TEST_F(SceneUtils, TheDragThresholdFollowsTheScreen) {
    const auto router = SceneObject::Create("EventSystem")->Add<engine::PointerRouter>();
    SetScreenSize({720, 1280});
    UIUtils::SetThresholdTweakOn(true);
    EXPECT_EQ(router->DragThreshold(), 15);
}

TEST_F(SceneUtils, ScrollingCentresAChildAsFarAsTheEndsAllow) {
    const auto root = Spawn(R"({
        "components": {"UiRect": {"_size": [100, 200]}, "ScrollView": {"_content": "@Content"}},
        "children": {"Content": {"components": {"UiRect": {"_anchor": "Top", "_size": [100, 1000]}}, "children": {
            "Inner": {"components": {"UiRect": {"_position": [0, -150], "_size": [50, 50]}}},
            "First": {"components": {"UiRect": {"_position": [0, 475], "_size": [50, 50]}}}}}}})");
    engine::ScrollView& view = *root->Get<engine::ScrollView>();

    ScrollViewExtensions::ScrollToCenter(view, Require("Inner").Get<engine::UiRect>());
    EXPECT_NEAR(Require("Inner").Position().y, 0, 0.01f);

    bool arrived = false;
    ScrollViewExtensions::ScrollToCenter(view, Require("First").Get<engine::UiRect>(), 0.5f,
                                         engine::Unowned([&] { arrived = true; }));
    // The timed scroll needs frames, so the callback hasn't run yet when the call returns.
    EXPECT_FALSE(arrived);
    EXPECT_TRUE(RunUntil([&] { return arrived; }));
    // First lies 25 below the content's top, which can't drop below the window's top at 100, so it
    // stops at 100 - 25 = 75 instead of the middle.
    EXPECT_NEAR(Require("First").Position().y, 75, 0.01f);
}

TEST_F(SceneUtils, TypingSplitsNeitherCharactersNorTags) {
    const auto label = SceneObject::Create("Text")->Add<engine::Label>();
    const engine::Tween typing = TextTweenExtensions::TweenText(*label, "я<size=50%>да</size>", 1);
    std::vector<std::string> seen;
    while (typing.IsActive()) {
        Step();
        if (seen.empty() || seen.back() != label->Text()) seen.push_back(label->Text());
    }
    // The opening tag arrives together with the letter after it, and a Cyrillic letter arrives
    // with both its UTF-8 bytes.
    EXPECT_THAT(seen, testing::ElementsAre("", "я", "я<size=50%>д", "я<size=50%>да", "я<size=50%>да</size>"));
}

}  // namespace
}  // namespace utils
