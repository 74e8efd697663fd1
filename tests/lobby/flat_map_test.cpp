/*
 * Drives the flat map's camera by finger and by script in a bare engine scene, then checks the
 * map's marks on their own. The fixture spawns the main camera, and Start adds the map whose
 * control moves it. Touches, pans and zooms then run over simulated frames, and At and Size read
 * the camera back. The expected limits come from the map's half extent of 20 units less half the
 * view, so they shift whenever the size does.
 */
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "lobby/flat_map/drag_zoom_2d_camera.h"
#include "lobby/flat_map/map_bounds.h"
#include "support/engine_test.h"

namespace lobby {
namespace {

/// A map of 40 by 40 units. The first view is 10 by 20, at 50 pixels a unit, so its middle stays within 15 and 10.
class FlatMapTest : public support::EngineTest {
protected:
    FlatMapTest() : EngineTest({.ScreenSize = {500, 1000}}) {}

    // Splices fields into the camera component's JSON, so the text must be bare members without
    // outer braces. Passing a text replaces the default, which keeps a released drag from gliding
    // on.
    void Start(std::string_view fields = R"("PanInertiaSpeed": 0)") {
        _control = Spawn(fmt::format(R"({{"components": {{"BoxCollider": {{"_size": [40, 40]}},
            "PickBox": {{"_size": [99, 99, 1]}}, "DragZoom2DCamera": {{"_startCameraMarginY": 0.5, "SoftSnapWidth": 0.4, {}}}}},
            "children": {{"Hero": {{"position": [4, 3]}}}}}})",
                                     fields))
                       ->Get<DragZoom2DCamera>();
        _control->Initialize();
    }

    Vector2 At() const { return _camera->Node().Position2D(); }
    // Half the view's height in units: the camera's y can rest no further out than 20 less this
    // value.
    float Size() const { return _camera->OrthographicSize(); }

    Ref<engine::Camera> _camera = Spawn(R"({"position": [0, 0, -10],
        "components": {"Camera": {"_main": true}, "CameraPicker": {}, "PointerRouter": {}}})")
                                      ->Get<engine::Camera>();
    Ref<DragZoom2DCamera> _control;
};

TEST_F(FlatMapTest, TheMapFollowsTheFingerGivesWayAtItsEdgeAndSpringsBack) {
    Start();
    EXPECT_FLOAT_EQ(Size(), 10.f);
    Press({250, 900});
    MoveTo({150, 800});
    // 100 pixels left and down are 2 units each, and the camera moves against the finger, to (2,
    // 2).
    EXPECT_LT(engine::Length(At() - Vector2(2.f, 2.f)), 1e-4f);
    MoveTo({150, 0});
    Advance(0.5);
    // The finger has gone down 900 pixels, or 18 units, but the camera is held 1 unit past its
    // limit of 10.
    EXPECT_FLOAT_EQ(At().y, 11.f);
    EXPECT_TRUE(_control->IsOutOfBoundsPos());

    Release({150, 0});
    Step(5);
    // Five frames after the release the camera must lie between 10.51 and 10.99: it has left 11
    // but has not jumped to 10.
    EXPECT_NEAR(At().y, 10.75f, 0.24f);
    Advance(4);
    EXPECT_NEAR(At().y, 10.f, 1e-3f);
}

TEST_F(FlatMapTest, AFlingGlidesOnButNotWhileInputIsOff) {
    Start(R"("PanInertiaSpeed": 0.25)");
    _control->SetInputEnabled(false);
    Drag({350, 500}, {150, 500});
    Advance(1);
    EXPECT_EQ(At(), Vector2(0.f));
    _control->SetInputEnabled(true);
    Drag({350, 500}, {150, 500});
    Advance(3);
    // The drag itself covers 200 pixels, or 4 units, and the glide adds about 5, which ends short
    // of the limit of 15.
    EXPECT_NEAR(At().x, 4.f + 5.f, 0.5f);
}

TEST_F(FlatMapTest, APinchZoomsOnlyWhileItLasts) {
    Start();
    Press({250, 450}, 7);
    Press({250, 550}, 12);
    Press({20, 20}, 3);
    // Fingers 7 and 12 part evenly around the screen's middle, from a gap of 100 pixels to one of
    // 800, so the zoom must leave the camera's position alone. Finger 3 rests in a corner and must
    // not disturb them.
    for (float spread = 100.f; spread <= 400.f; spread += 50.f) {
        engine::Input::Post({engine::TouchEvent::Kind::Move, {250, 500 - spread}, 7});
        MoveTo({250, 500 + spread}, 12);
    }
    EXPECT_TRUE(_control->IsZooming());
    EXPECT_LT(Size(), 7.5f);
    EXPECT_LT(engine::Length(At()), 1e-3f);
    Release({250, 100}, 7);
    // Fingers 12 and 3 are still down here, and the zoom holds. Only when 12 lifts as well does
    // the size return to 10.
    Advance(0.5);
    EXPECT_LT(Size(), 7.5f);
    Release({250, 900}, 12);
    Advance(1);
    EXPECT_FLOAT_EQ(Size(), 10.f);
}

TEST_F(FlatMapTest, SceneLogicPansPlacesAndZoomsWithinTheLimits) {
    Start(R"("PanInertiaSpeed": 0.25)");
    int arrivals = 0;
    const Callback<> count = engine::Unowned([&] { ++arrivals; });
    _control->PanTo(-8.f, 5.f, count);
    Drag({350, 500}, {150, 500});
    EXPECT_EQ(arrivals, 1) << "a fling takes over the pan and ends it at once";
    // The expected x is -8 + 5 = -3: the glide starts at the pan's target, and the 4 units dragged
    // by the finger are not added.
    Advance(3);
    EXPECT_LE(engine::Length(At() - Vector2(-8.f + 5.f, 5.f)), 0.5f) << "it glides on from where the pan was going";
    EXPECT_EQ(arrivals, 1);
    Press({250, 500});
    _control->PanTo(8.f, -5.f, count);
    MoveTo({350, 500});
    Release({350, 500});
    EXPECT_EQ(arrivals, 2) << "so does one from a finger that was down before the pan";

    _control->PanTo(-8.f, 5.f, count);
    Press({250, 500});
    MoveTo({150, 500});
    // A finger that moves without lifting does not stop the pan, which still reaches its target
    // and reports it.
    EXPECT_TRUE(RunUntil([&] { return arrivals == 3; }, 5));
    EXPECT_LE(engine::Length(At() - Vector2(-8.f, 5.f)), 0.4f);
    Release({150, 500});
    Advance(3);
    EXPECT_LE(engine::Length(At() - Vector2(-8.f + 12.5f, 5.f)), 0.5f) << "and one that lifts after the pan is over";
    _control->PanTo(0.f, 0.f, count);
    // Placing the camera ends the pan with its callback, and the position is cut to the limits of
    // 15 and 10. A second later it has not drifted towards the pan's target.
    _control->SetPosition({99.f, -99.f, 0.f});
    Advance(1);
    EXPECT_EQ(At(), Vector2(15.f, -10.f));
    EXPECT_EQ(arrivals, 4);

    _control->ZoomMinMax(-1.f, 50.f);
    Advance(3);
    EXPECT_FLOAT_EQ(Size(), 11.25f);
    // At size 11.25 the limit for y is 20 - 11.25 = 8.75, so the camera is pushed in from -10.
    EXPECT_NEAR(At().y, -8.75f, 1e-3f);
    _control->SetZoom(2.f);
    EXPECT_NEAR(Size(), 10.f / 3.f, 1e-4f);

    _control->SetIsControlledByAnimation(true);
    _camera->SetOrthographicSize(15.f);
    Step();
    // The limits hold under an animation too: size 15 leaves 20 - 15 = 5 units for y.
    EXPECT_FLOAT_EQ(At().y, -5.f);
    _control->SetIsControlledByAnimation(false);
    // The view is now twice as wide as high, so size 10 shows 40 units across and leaves x no room
    // to move.
    SetScreenSize({1000, 500});
    Step();
    EXPECT_FLOAT_EQ(Size(), 10.f) << "lying on its side, the view is as wide as the map";
    EXPECT_FLOAT_EQ(At().x, 0.f);
}

TEST_F(FlatMapTest, ALockedCameraReturnsToItsTarget) {
    Start(R"("_lockOnTarget": "@Hero")");
    Drag({100, 500}, {400, 500});
    // The drag of 300 pixels pulls the camera 6 units to the left before it returns to the hero.
    EXPECT_LT(At().x, -4.f);
    Advance(3);
    EXPECT_LE(engine::Length(At() - Vector2(4.f, 3.f)), 0.4f);
}

TEST_F(FlatMapTest, MarksBoundPointsAroundTheirObject) {
    constexpr std::string_view Marks =
        R"({"_leftSide": [-2, 0, 0], "_rightSide": [3, 0, 0], "_downSide": [0, 0, -4], "_topSide": [0, 0, 5]})";
    const auto node = Spawn(fmt::format(R"({{"position": [10, 0, 0],
        "components": {{"MapBounds": {0}, "BoundsHelper": {0}, "GizmoBoxDrawer": {{}}}}}})",
                                        Marks));
    const MapBounds& bounds = *node->Get<MapBounds>();
    // The marks are offsets from the node at x 10, so x runs from 8 to 13 and z from -4 to 5. The
    // y of 7 passes through unchanged.
    EXPECT_EQ(bounds.FitToBounds({0.f, 7.f, 9.f}), Vector3(8.f, 7.f, 5.f));
    // The point is 1 beyond the right mark and 2 beyond the lower one. Margins of 1 and 2 just
    // cover that, while 2 and 1 leave z short by 1.
    EXPECT_FALSE(bounds.HasRestriction({14.f, 0.f, -6.f}, 1.f, 2.f));
    EXPECT_TRUE(bounds.HasRestriction({14.f, 0.f, -6.f}, 2.f, 1.f));
    EXPECT_TRUE(bounds.IsOutOfBounds({10.f, 0.f, 0.f}));
    EXPECT_FALSE(bounds.IsOutOfBounds({0.f, 0.f, 0.f}));
    EXPECT_TRUE(bounds.IsCameraSeeBottomEdge(*_camera));
    _camera->Node().SetPosition2D({0.f, 9.f});
    EXPECT_FALSE(bounds.IsCameraSeeBottomEdge(*_camera));
    EXPECT_EQ(node->Get<BoundsHelper>()->GetBounds(), engine::Bounds::FromCorners({0, 0, -4}, {13, 0, 5}));
    Step();
    EXPECT_FALSE(node->Get<GizmoBoxDrawer>());
}

}  // namespace
}  // namespace lobby
