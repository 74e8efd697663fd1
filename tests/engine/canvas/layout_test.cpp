/*
 * Checks where rectangles end up, mostly through Place, which gives the lower left corner and size
 * within the parent. Anchored rectangles and their transforms must agree at once after either is
 * changed, while members of rows, columns and grids are placed by the next Step or by
 * RebuildLayout. The expected numbers follow from a canvas of 1080 by 1920 units on a screen of
 * 540 by 960 pixels.
 */
#include "engine/canvas/layout.h"

#include "canvas_fixture.h"
#include "engine/canvas/label.h"

namespace engine {
namespace {

using CanvasLayout = CanvasFixture;

TEST_F(CanvasLayout, AnchorsFollowTheScreenWhichIsNeverSmallerThanDesigned) {
    Show(R"(
        "Corner": {"components": {"UiRect": {"_anchor": "TopRight", "_position": [-10, -20], "_size": [100, 50]}}},
        "Edge": {"components": {"UiRect": {"_anchor": "BottomEdge", "_size": [999, 200], "_margins": [10, 0, 30, 0]}}},
        "Fill": {"components": {"UiRect": {"_anchor": "Fill", "_margins": [1, 2, 3, 4]}}})");
    // 1080 - 10 - 100 = 970 and 1920 - 20 - 50 = 1850.
    EXPECT_EQ(Place("Corner"), "970 1850 100 50");
    // The margins replace the width of 999: 1080 - 10 - 30 = 1040.
    EXPECT_EQ(Place("Edge"), "10 0 1040 200");
    // Margins run left, top, right, bottom, so the bottom 4 gives y and the height is 1920 - 2 - 4
    // = 1914.
    EXPECT_EQ(Place("Fill"), "1 4 1076 1914");
    // The camera sees 5 world units above its middle for 960 canvas units, so one world unit is
    // 192 canvas units and the corner lies 20 / 192 below the top.
    EXPECT_NEAR(At<UiRect>("Corner").WorldCorners()[2].y, -10000 + 5 - 20 / 192.f, 0.002);

    // The scale is the smaller of the width and height ratios, here 540 / 1080 = 0.5. The canvas
    // grows to 1260 / 0.5 = 2520 high, and 2520 - 20 - 50 = 2450.
    SetScreenSize({540, 1260});
    Step();
    EXPECT_EQ(Place("Corner"), "970 2450 100 50");
    // Now height decides the scale, 960 / 1920 = 0.5, so the canvas is 1440 wide and the edge 1440
    // - 40 = 1400.
    SetScreenSize({720, 960});
    Step();
    EXPECT_EQ(Place("Edge"), "10 0 1400 200");
}

TEST_F(CanvasLayout, RectangleAndTransformFollowEachOtherAtOnce) {
    Show(R"("Box": {"components": {"UiRect": {"_size": [400, 200]}},
                    "children": {"Pin": {"components": {"UiRect": {"_anchor": "TopRight", "_size": [20, 20]}}}}},
            "Other": {"components": {"UiRect": {"_position": [100, 0], "_size": [100, 100]}}})");
    SceneObject& node = Require("Pin");
    UiRect& pin = At<UiRect>("Pin");
    pin.SetAnchoredPosition({-5, -6});
    // The transform sits at the anchored corner: half of 400 by 200 is (200, 100), less (5, 6).
    EXPECT_EQ(node.LocalPosition(), Vector3(195, 94, 0));
    node.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(pin.AnchoredPosition(), Vector2(-200, -100));
    At<UiRect>("Box").SetSize({600, 200});
    // The anchored position stays at (-200, -100) while the corner moves out to (300, 100).
    EXPECT_EQ(node.LocalPosition(), Vector3(100, 0, 0));

    node.SetParent(Require("Other"), SceneObject::Keep::WorldPose);
    // The world pose passes through coordinates near -10000, where neighbouring floats are about
    // 0.001 apart. That is roughly 0.19 canvas units, hence the wide tolerance.
    EXPECT_NEAR(Length(pin.AnchoredPosition() - Vector2(-50, -50)), 0, 0.3);
    pin.SetAnchoredPosition({-1, -2});
    node.SetParent(Require("Box"), SceneObject::Keep::LocalPose);
    // Keeping the local pose keeps the offset from the anchor, not the old coordinates: (300, 100)
    // less (1, 2). The clone below does the same in a parent of half size (50, 50).
    EXPECT_EQ(node.LocalPosition(), Vector3(299, 98, 0));
    EXPECT_EQ(Instantiate(Ref(&node), Require("Other"))->LocalPosition(), Vector3(49, 48, 0));
}

TEST_F(CanvasLayout, RowSharesSpareRoomByWeightAndShrinksToMinimums) {
    Show(R"("Row": {
        "components": {"UiRect": {"_size": [640, 100]},
                       "RowLayout": {"_spacing": 10, "_padding": [10, 5, 10, 15], "_childWidth": "Fit", "_childHeight": "Stretch"}},
        "children": {
            "A": {"components": {"UiRect": {"_size": [100, 1]}}},
            "Free": {"components": {"UiRect": {"_size": [8, 8]}, "LayoutHint": {"_ignore": true}}},
            "Off": {"active": false, "components": {"UiRect": {"_size": [100, 1]}}},
            "B": {"components": {"UiRect": {}, "LayoutHint": {"_min": [50, -1], "_preferred": [200, -1], "_flexible": [1, -1]}}},
            "C": {"components": {"UiRect": {}, "LayoutHint": {"_flexible": [2, -1]}}}}})");
    EXPECT_EQ(Place("A"), "10 15 100 80");
    // Padding and two gaps leave 640 - 20 - 20 = 600. A takes 100 and B prefers 200, so 300 are
    // spare and are shared 1 to 2: B gets 200 + 100 and C gets 200. The ignored and the inactive
    // child take neither room nor a gap.
    EXPECT_EQ(Place("B"), "120 15 300 80");
    EXPECT_EQ(Place("C"), "430 15 200 80");
    EXPECT_EQ(Place("Free"), "316 46 8 8");

    At<UiRect>("Row").SetSize(0, 240);
    Step();
    // With 240 - 40 = 200 to share, A keeps its 100 and B gives way below its preferred 200,
    // though not below its minimum of 50.
    EXPECT_EQ(Place("B"), "120 15 100 80");
}

TEST_F(CanvasLayout, ColumnGrowsWithWrappedTextAndRebuildSkipsTheDoomed) {
    Show(R"("Column": {
        "components": {"UiRect": {"_size": [300, 0]}, "SizeFitter": {"_vertical": "Preferred"},
                       "ColumnLayout": {"_spacing": 10, "_childWidth": "Stretch", "_childHeight": "Fit"}},
        "children": {"Head": {"components": {"UiRect": {"_size": [0, 100]}}},
                     "Text": {"components": {"UiRect": {}, "Label": {"_text": "several words that take some lines", "_wrap": true}}}}})");
    // Held by reference, so the last check reads the layout as it stands after the rebuild.
    const TextLayout& text = At<Label>("Text").Layout();
    EXPECT_EQ(text.LineCount, 3);
    EXPECT_FALSE(text.Overflows);
    // Head's 100 and one gap of 10 come on top of the text.
    EXPECT_NEAR(At<UiRect>("Column").Size().y, 110 + text.Size.y, 0.01);

    // A member may be tweened away for as long as the layout has no new place for it.
    const std::string place = Place("Text");
    Require("Text").SetLocalPosition({500, 0, 0});
    Step();
    EXPECT_NE(Place("Text"), place);

    Require("Head").Destroy();
    // No frame has run since Destroy, so the rebuild itself has to pass over Head and drop its
    // gap. It also puts the displaced text back at the bottom of the column.
    RebuildLayout(At<UiRect>("Column"));
    EXPECT_EQ(Place("Text"), place);
    EXPECT_NEAR(At<UiRect>("Column").Size().y, text.Size.y, 0.01);
}

TEST_F(CanvasLayout, GridWrapsAndCentresItsLastRow) {
    Show(R"("Grid": {
        "components": {"UiRect": {"_size": [250, 0]}, "GridLayout": {"_cell": [100, 50], "_spacing": [10, 20]}, "SizeFitter": {"_vertical": "Preferred"}},
        "children": {"A": {"components": {"UiRect": {}}}, "B": {"components": {"UiRect": {}}}, "C": {"components": {"UiRect": {}}}}})");
    // Two cells and a gap take 210 of 250, and a third would need 320. The remaining 40 is split
    // into 20 on each side, and the lone C is centred at (250 - 100) / 2 = 75. The fitted height
    // of 120 puts the top row at y = 70.
    EXPECT_EQ(Place("A"), "20 70 100 50");
    EXPECT_EQ(Place("B"), "130 70 100 50");
    EXPECT_EQ(Place("C"), "75 0 100 50");
}

TEST_F(CanvasLayout, GrowingMemberPushesItsNeighbourAside) {
    Show(R"("Row": {"components": {"UiRect": {"_size": [400, 100]}, "RowLayout": {"_countScale": true}},
        "children": {"A": {"components": {"UiRect": {"_size": [100, 100]}}},
                     "B": {"scale": 0, "components": {"UiRect": {"_size": [100, 100]}}}}})");
    // At scale 0 B takes no room, so A is centred alone at (400 - 100) / 2 = 150.
    EXPECT_EQ(Place("A"), "150 0 100 100");
    Require("B").SetLocalScale(Vector3(0.6f));
    Step();
    // B now counts as 60 wide, so the pair takes 160 and starts at (400 - 160) / 2 = 120.
    EXPECT_EQ(Place("A"), "120 0 100 100");
    EXPECT_EQ(Place("B"), "220 20 60 60");
}

}  // namespace
}  // namespace engine
