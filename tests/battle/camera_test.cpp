/*
 * Checks that the camera follows its target within limits and that objects tied to its view agree
 * with it. One plain table test calls the limiter alone; the others run a level, move the hero or
 * a target, step and read the view back. The frame's order matters to them: a position is set
 * first, and a single Step must carry it through the camera to the arrow and the pinned node.
 */
#include "battle/camera/boundary_limiter.h"
#include "battle/camera/camera_follow.h"
#include "battle/core_constants.h"
#include "support/battle_test.h"

namespace core {
namespace {

using CameraTest = support::BattleTest;

TEST(BoundaryLimiter, ClampsToTheNearerEdgeOrCentresBetweenEdgesThatAreTooClose) {
    // The size {2, 4} passed below is half the view, so with Left = 0 and Top = 0 the centre (-9,
    // 9) moves to (2, -4). In the last two rows the edges are 3 apart for a view 4 wide and 6
    // apart for one 8 high, so the result is the middle, (1.5, 3), from either side.
    const struct {
        BoundaryLimiter::Limits Limits;
        Vector2 Position, Expected;
    } cases[]{
        {{}, {50, -50}, {50, -50}},
        {{.Left = 0, .Top = 0}, {-9, 9}, {2, -4}},
        {{.Left = 0, .Top = 0}, {9, -9}, {9, -9}},
        {{-10, 10, 10, -10}, {20, -20}, {8, -6}},
        {{0, 3, 6, 0}, {20, 20}, {1.5f, 3}},
        {{0, 3, 6, 0}, {-20, -20}, {1.5f, 3}},
    };
    for (const auto& [limits, position, expected] : cases) {
        EXPECT_EQ(BoundaryLimiter::Limit(limits, Vector3(position, 7), {2, 4}), Vector3(expected, 7));
    }
}

TEST_F(CameraTest, FollowsTheHeroInsideTheTightestOfTheEnabledLimiters) {
    StartLevel();
    const auto limiter = [&](int left) {
        return Spawn(fmt::format(
            R"({{"components": {{"CameraMovementLimiter": {{"_sides": ["Left"], "_leftOffset": {}}}}}}})", left));
    };
    const auto loose = limiter(-30), tight = limiter(-20);
    const auto camera = Level().Camera();
    Hero().SetPosition({-100, 3, 0});
    Step();
    EXPECT_FLOAT_EQ(camera->View().x, -20.f);
    EXPECT_FLOAT_EQ(camera->Position().y, Hero().Position().y);

    // An inactive limiter no longer counts, so the looser edge at -30 takes over.
    tight->SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(camera->View().x, -30.f);
    loose->Destroy();
    Step(2);
    EXPECT_EQ(camera->Position(), Hero().Position());
}

TEST_F(CameraTest, GlidesToANewTargetInAPauseAndZoomsFromWhereItStands) {
    StartLevel();
    const auto camera = Level().Camera();
    const auto target = SceneObject::Create("Target");
    target->SetPosition(camera->Position() + Vector3(10, 0, 0));
    Clock::SetTimeScale(0.f);
    camera->Initialize(target, false);
    Advance(0.5);
    // Half of the 10 units are left after half a second. The clock's scale is 0 here, so the glide
    // cannot depend on scaled time.
    EXPECT_NEAR(camera->Position().x, target->Position().x - 5.f, 0.3f);
    Advance(0.6);
    EXPECT_EQ(camera->Position(), target->Position());

    Clock::SetTimeScale(1.f);
    const CoreConstants& constants = Level().Constants();
    camera->SetZoom(ZoomId::Zoom4);
    Advance(0.5);
    camera->SetZoom(ZoomId::Zoom2);
    Advance(constants.CameraZoomTime + 0.1);
    EXPECT_FLOAT_EQ(camera->OrthoSize().y, 2 * constants.GetCameraZoomValue(ZoomId::Zoom2));
}

TEST_F(CameraTest, ArrowsAndPinnedNodesKeepToTheViewOfTheSameFrame) {
    Boot();
    // Made before the camera, as a level's scene is, so that their late updates come first.
    const auto goal = Spawn(R"({"children": {"Arrow": {}}, "components":
        {"NavigationArrow": {"_root": "@Arrow", "_limitDistance": true, "_maxDistance": 10}}})");
    const auto pinned = Spawn(R"({"position": [3, 0], "components":
        {"ScreenPositionConstraint": {"_lockY": true, "_anchorY": 1}}})");
    goal->MakePersistent();
    pinned->MakePersistent();
    StartLevel();

    const auto camera = Level().Camera();
    const SceneObject& arrow = goal->Child(0);
    // The arrow stays hidden at 0.5 past the view's edge and at 20, which exceeds _maxDistance.
    // The 5 comes last so that the arrow is shown for the checks after the loop.
    for (const auto& [beyondEdge, shown] : {std::pair{0.5f, false}, {1.f, true}, {20.f, false}, {5.f, true}}) {
        Hero().SetPosition(Hero().Position() + Vector3(0, 40, 0));
        goal->SetPosition(Hero().Position() + Vector3(camera->OrthoSize().x / 2 + beyondEdge, 0, 0));
        Step();
        EXPECT_EQ(arrow.IsActiveSelf(), shown) << beyondEdge;
        EXPECT_EQ(pinned->Position2D(), Vector2(3, camera->View().Max().y));
    }
    EXPECT_NEAR(arrow.Position().x, camera->View().Max().x - 0.9f, 1e-3f);
    EXPECT_NEAR(arrow.Right().x, 1.f, 1e-2f);

    goal->SetPosition(Hero().Position() + Vector3(0, camera->OrthoSize().y / 2 + 5, 0));
    Step();
    EXPECT_NEAR(arrow.Position().y, camera->View().Max().y - 1.8f, 1e-3f) << "the top keeps the bottom's margin";
    EXPECT_NEAR(arrow.Right().y, 1.f, 1e-2f);
}

}  // namespace
}  // namespace core
