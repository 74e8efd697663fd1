/*
 * Drives the developer tools as a user would, with taps, typed text and key presses, and checks
 * labels, pixels, files and log lines. Rows are spawned into a common panel and found again by
 * their paths. Input is posted first and takes effect in the step that follows, so the helpers
 * always do both.
 */
#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "engine/core/type_info.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/url_opener.h"
#include "engine/render/camera.h"
#include "picture_test.h"
#include "ui/developer/cheat_rows.h"
#include "ui/developer/screen_capture.h"

namespace ui {
namespace {

using engine::Picture;
using engine::Unowned;
using testing::ElementsAre;

class DeveloperToolsTest : public support::PictureTest {
protected:
    template <class Row>
    Ref<Row> AddRow() {
        // The type name serves twice: it selects the layout under Developer/, and it becomes the
        // name of the node, so that paths such as "Cheat1Btn1Input/First" lead to the row.
        const std::string name = engine::ShortNameOf(typeid(Row));
        const auto node = Spawn(fmt::format(R"({{"extends": "Developer/{}"}})", name), _panel);
        node->SetName(name);
        Step();
        return node->template Get<Row>();
    }

    void Type(std::string_view text) {
        engine::Input::PostText(text);
        Step();
    }

    void StrikeSpace() {
        // The release alone counts as a strike here. The first one starts a recording and the next
        // one ends it.
        engine::Input::PostKeyRelease(engine::Key::Space);
        Step();
    }

    static Picture Read(const std::filesystem::path& file) {
        return Picture::Decode(engine::ReadFile(file).value()).value();
    }

    Ref<SceneObject> _panel =
        Spawn(R"({"extends": "Kit/Screen", "components": {"ColumnLayout": {"_spacing": 20, "_align": "Center"}}})");
};

TEST_F(DeveloperToolsTest, InputRowsActOnWhatIsTyped) {
    int coins = 0;
    const Callback<int> add = Unowned([&](int count) { coins += count; });
    AddRow<Cheat1Btn1Input>()->Initialize("Gift", "Give", add, 5, {});
    AddRow<Cheat2Btn1Input>()->Initialize<int>("Coins", "Add", "Take", add, Unowned([&](int count) { coins -= count; }),
                                               100, Unowned([&] { return std::to_string(coins); }));
    // The first row was given no function for a current value, so it must not show one.
    EXPECT_FALSE(Find("Cheat1Btn1Input/Value"));

    // No field has been tapped yet, so this digit must go nowhere.
    Type("9");
    TapAndWait("Cheat1Btn1Input/Input");
    // The field starts with 5. The letter takes two bytes but goes with one backspace, the second
    // one removes the 5, and 12 is left. Deleting by bytes would leave the 5 in front.
    Type("ж\b\b12");
    Keep("Typing");
    TapAndWait("Cheat1Btn1Input/First");
    EXPECT_EQ(coins, 12);
    Type("9");
    EXPECT_EQ(TextAt("Cheat1Btn1Input/Input/Label"), "12") << "a press elsewhere took the keyboard away";

    TapAndWait("Cheat2Btn1Input/Second");
    // The row still holds its preset of 100, so taking it from 12 gives -88.
    EXPECT_EQ(TextAt("Cheat2Btn1Input/Value"), "-88");
    TapAndWait("Cheat2Btn1Input/Input");
    // The line break ends the typing, so the backspace after it no longer reaches the field. The
    // text stays 100x, which is not a number: the press logs an error and leaves the coins alone.
    Type("x\n\b");
    TapAndWait("Cheat2Btn1Input/First");
    EXPECT_EQ(TakeErrors("\"100x\""), 1);
    EXPECT_EQ(coins, -88);
}

TEST_F(DeveloperToolsTest, AListUnfoldsOverTheRowsBelowAndHandsItsChoiceToTheButtons) {
    std::vector<std::string> done;
    AddRow<Cheat2Btn1Dropdown>()->Initialize("Hero", "Give", "Take", {"Rifleman", "Sniper", "Melee"},
                                             Unowned([&](const std::string& hero) { done.push_back(hero); }), {});
    AddRow<CheatBtn>()->Initialize("Win", Unowned([&] { done.emplace_back("won"); }));
    // Nothing has been chosen yet, so the first entry of the list counts.
    TapAndWait("First");
    TapAndWait("Input");
    Keep("List");
    TapAndWait("List/Sniper");
    EXPECT_FALSE(Find("List"));
    TapAndWait("Input");
    // The list is open again, and this time a press on a button closes it instead of a choice.
    // Sniper, picked before, remains the chosen entry.
    TapAndWait("First");
    EXPECT_FALSE(Find("List"));
    TapAndWait("Second");
    TapAndWait("CheatBtn");
    EXPECT_THAT(done, ElementsAre("Rifleman", "Sniper", "won"));
}

TEST_F(DeveloperToolsTest, TheMonitorGraphsEachSecondAndRemembersItsLook) {
    Spawn(R"({"extends": "Developer/PerformanceMonitor"})");
    const auto graph = Require("Monitor/Graph").Get<engine::Graphic>();
    // Game time stands still from here on, so the monitor has to measure with real time.
    Clock::SetTimeScale(0.f);
    // 59 frames of 0.017 seconds make 1.003, just past a full second, whereas 58 would make 0.986.
    // The 30 slower frames below fill the next second in the same way with 1.002.
    for (int frame = 0; frame < 59; ++frame) App().RunFrame(0.017);
    EXPECT_EQ(TextAt("Monitor/Frames"), "59<size=80%>fps</size>\n<size=70%>(17ms)</size>");
    for (int frame = 0; frame < 30; ++frame) App().RunFrame(0.0334);
    EXPECT_FLOAT_EQ(graph->Alpha(), 0.3f);

    TapAndWait("Monitor");
    EXPECT_FLOAT_EQ(graph->Alpha(), 0.85f);
    EXPECT_EQ(engine::Platform::Preferences().GetInt("_PerfGraph", 1), 0);
    const auto bar = [&](float index, float height) {
        // The graph has 16 columns with the newest at the right. The added 0.4 aims inside a bar
        // and not at the gap or border beside it.
        const Vector2 local = graph->Area().Min() + graph->Area().Size() * Vector2((index + 0.4f) / 16.f, height);
        return PixelAt(graph->Node().TransformPoint(engine::ToVector3(local)));
    };
    EXPECT_GT(bar(14, 0.8f).G, 150);
    EXPECT_GT(bar(15, 0.4f).R, 150);
    // Above the bar of the slow second there must be the same background as in column 13, which
    // has no data yet.
    EXPECT_EQ(bar(15, 0.6f), bar(13, 0.4f));
    Keep("Monitor");

    // A second monitor must start with the look that the tap has stored.
    const auto later = Spawn(R"({"extends": "Developer/PerformanceMonitor"})");
    EXPECT_FLOAT_EQ(later->Find("Monitor")->Get<engine::Graphic>()->Alpha(), 0.85f);
}

TEST_F(DeveloperToolsTest, ARecordingKeepsEveryThirdFrameThatShowsAnythingCroppedToIt) {
    SetScreenSize({100, 100});
    // A clear background leaves the pixels around the block transparent, and these are what the
    // cropping removes. At this screen size a unit is 10 pixels, so the block comes out as 10 by
    // 4.
    _view->Get<engine::Camera>()->SetBackground(Color::Clear);
    const auto block = Spawn(R"({"components": {"SpriteRenderer": {"_sprite": "Art/Ui/White", "_size": [1, 0.4]},
        "ScreenCapture": {"_captureEveryNthFrame": 3}}})");
    const std::filesystem::path folder = DataFolder() / "shot";
    // This leftover must be gone once the recording is done, or the count of entries below would
    // be higher.
    create_directories(folder / "old");
    StrikeSpace();
    Step(5);
    // The block was in view for about six frames, which gives two pictures at every third. Out of
    // view it leaves the frames empty, and those must not become files.
    block->SetPosition({50.f, 0.f, 0.f});
    Step(3);
    StrikeSpace();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
    EXPECT_EQ(Read(folder / "shot01.png").Width(), 10);
    EXPECT_EQ(Read(folder / "shot01.png").Height(), 4);
    EXPECT_THAT(engine::Platform::Browser().Opened(), ElementsAre(folder.string()));

    block->SetPosition({0.f, 0.f, 0.f});
    // The camera now has an opaque background, yet the screenshot must be transparent beside the
    // block, as at ten pixels from its centre.
    _view->Get<engine::Camera>()->SetBackground(Color::Black);
    ScreenshotterTransparent::TakeTransparentScreenshot(*_view->Get<engine::Camera>(), 60, 200, folder / "one.png");
    EXPECT_EQ(Read(folder / "one.png").At(30, 100), engine::PackedWhite);
    EXPECT_EQ(Read(folder / "one.png").At(30, 110).A, 0);
}

TEST_F(DeveloperToolsTest, ARecordingsNameCannotReachThePlayersFiles) {
    create_directories(DataFolder() / "a");
    engine::WriteFileAtomically(DataFolder() / "Save", "precious");
    // The empty name, the dot and "a/.." all lead to the data folder itself, "Save" is an existing
    // file, and an absolute path replaces the folder it is joined to. The folder "a" is created
    // above so that "a/.." can be resolved.
    const std::vector<std::string> names{"", ".", "a/..", "Save", DataFolder().string()};
    for (const std::string& name : names) {
        Spawn(fmt::format(R"({{"components": {{"ScreenCapture": {{"_fileName": "{}"}}}}}})", name));
    }
    // One strike reaches all the captures, and each must refuse its name with an error of its own.
    StrikeSpace();
    EXPECT_EQ(TakeErrors("cannot be the name of a recording"), std::ssize(names));
    EXPECT_EQ(engine::ReadFile(DataFolder() / "Save"), "precious");
}

TEST_F(DeveloperToolsTest, ARectangleIsOutlinedWithOrWithoutACamera) {
    Spawn(R"({"components": {"UiRect": {"_size": [200, 400]}, "ScreenRectDebug": {}}})", _panel);
    // The canvas is drawn first without a camera and then through one, and the outline must fall
    // on the same pixels. The middle is at (270, 480), with the tested edges 50 pixels to the side
    // and 99 pixels along the height.
    for (const Ref<engine::Camera>& camera : {Ref<engine::Camera>(), _view->Get<engine::Camera>()}) {
        _panel->Get<engine::Canvas>()->SetCamera(camera, 1.f);
        Step();
        EXPECT_EQ(PixelAt({220.f, 480.f}), support::Red);
        EXPECT_EQ(PixelAt({270.f, 579.f}), support::Red);
        EXPECT_EQ(PixelAt({270.f, 480.f}), support::Black);
    }
}

TEST_F(DeveloperToolsTest, TheProbesReportInTheLog) {
    std::vector<std::string> lines;
    const engine::LogRedirection log([&](engine::Severity, std::string_view line) { lines.emplace_back(line); });
    Spawn(R"({"extends": "Developer/CancellationProbe"})");
    // After 1.2 seconds the task has logged its counts 0 and 1. The cancellation comes before a
    // third.
    Advance(1.2);
    TapAndWait("Cancel");
    EXPECT_EQ(TextAt("Status"), "is alive: False\n IsCancellationRequestedTrue");
    Advance(1);
    // The target lies straight to the left of the origin, a quarter turn from up, hence the 90 in
    // the log.
    Spawn(R"({"components": {"TestAngle": {"target": "@West"}}, "children": {"West": {"position": [-2, 0]}}})");
    Step();
    // Other lines may stand in the log as well, and the order is not checked.
    EXPECT_THAT(lines, testing::IsSupersetOf({"TASK 1  _ 0", "TASK 1  _ 1", "90"}));
}

}  // namespace
}  // namespace ui
