/*
 * Writes small SVG drawings into a temporary content folder, bakes them by running the
 * command-line program, and checks the sprites that AtlasIndex finds in the output folder. Every
 * test gets its own pair of folders. The drawings must be on disk before Bake, and the index is
 * opened after the last run.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>

#include "engine/render/atlas_index.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "support/run_program.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ArtBakerTest : public testing::Test {
protected:
    void Draw(const fs::path& key, std::string_view attributes) const {
        fs::create_directories((_content.Path() / key).parent_path());
        // The suffix is added to the whole joined path, because += binds looser than /. The stream
        // is a temporary, so the file is closed before Bake can read it; drawing the same key
        // again replaces it.
        std::ofstream(_content.Path() / key += ".svg")
            << fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}/>)", attributes);
    }

    support::ProgramResult Bake() const {
        return support::RunProgram(
            fmt::format("holdout-bake-art '{}' '{}'", _content.Path().string(), _baked.Path().string()));
    }

    support::TemporaryFolder _content;
    support::TemporaryFolder _baked;
};

TEST_F(ArtBakerTest, TurnsTheSettingsOfADrawingIntoASpriteWithYUp) {
    // A box of 40 by 20 divided by the data-ppu of 10 gives 4 by 2 units. The pivot counts from
    // the top, so 10 5 becomes 10/40 = 0.25 and 1 - 5/20 = 0.75. With data-bake 2 the 40 columns
    // take up 80 texels.
    Draw("Art/Ui/Kit/Panel",
         R"(viewBox="0 0 40 20" data-ppu="10" data-pivot="10 5" data-slice="1 2 3 4" data-bake="2")");
    for (const char* key : {"Art/Ui/Huge1", "Art/Ui/Huge2", "Art/Ui/Huge3"}) Draw(key, R"(width="1100" height="1400")");
    ASSERT_EQ(Bake().Output, "");

    const AtlasIndex index(_baked.Path());
    const std::shared_ptr<Sprite> panel = index.Find("Art/Ui/Kit/Panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->WorldSize(), Vector2(4.f, 2.f));
    EXPECT_EQ(panel->Pivot, Vector2(0.25f, 0.75f));
    EXPECT_EQ(Vector4(panel->Border.Left, panel->Border.Top, panel->Border.Right, panel->Border.Bottom),
              Vector4(1, 2, 3, 4));
    EXPECT_NEAR((panel->UvMax.x - panel->UvMin.x) * panel->Texture->Width(), 80.f, 0.01f);
    const auto pageOf = [&](const std::string& name) { return index.Find("Art/Ui/" + name)->Texture; };
    EXPECT_EQ(std::set({pageOf("Huge1"), pageOf("Huge2"), pageOf("Huge3")}).size(), 2u) << "two fit on a page";
}

TEST_F(ArtBakerTest, BakesOnlyWhatChangedAndDropsWhatIsGone) {
    for (const char* key : {"Art/Kept/A", "Art/Changed/A", "Art/Gone/A"}) Draw(key, R"(width="8" height="8")");
    Bake();
    // The time is taken between the two runs, so an equal time afterwards shows that the second
    // run did not write this index again.
    const auto keptSince = fs::last_write_time(_baked.Path() / "Kept/index.txt");
    Draw("Art/Changed/A", R"(width="9" height="8")");
    fs::remove_all(_content.Path() / "Art/Gone");
    Bake();

    const AtlasIndex index(_baked.Path());
    EXPECT_EQ(fs::last_write_time(_baked.Path() / "Kept/index.txt"), keptSince);
    EXPECT_EQ(index.Find("Art/Changed/A")->Size.x, 9.f);
    EXPECT_FALSE(index.Find("Art/Gone/A"));
}

TEST_F(ArtBakerTest, ABadDrawingFailsTheBuildByName) {
    // One file is overwritten in each round, so a complaint can come from the current fault alone.
    // The slice fails because 5 from the left and 5 from the right exceed the width of 8.
    for (const char* attributes :
         {"<", "", R"(width="8" height="8" data-pivto="1 1")", R"(width="8" height="8" data-pivot="1")",
          R"(width="8" height="8" data-slice="5 0 5 0")", R"(width="3000" height="8")"}) {
        Draw("Art/Ui/Bad", attributes);
        const auto [exitCode, output] = Bake();
        EXPECT_EQ(exitCode, 1) << attributes;
        EXPECT_THAT(output, testing::HasSubstr("Art/Ui/Bad.svg: "));
    }
}

}  // namespace
}  // namespace engine
