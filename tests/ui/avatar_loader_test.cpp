/*
 * Lets an AvatarLoader fetch pictures from a local server and checks the colour on screen, the
 * cache and the warnings. Serve or Answer sets the reply first; Download then starts the load and
 * runs frames until either the loaded event or a warning has put an entry into the shared list of
 * news.
 */
#include "ui/widgets/avatar_loader.h"

#include <thread>

#include "engine/platform/files.h"
#include "engine/platform/local_server.h"
#include "frame/services/log_settings.h"
#include "picture_test.h"

namespace ui {
namespace {

using support::Green;
using support::Red;

class AvatarLoaderTest : public support::PictureTest {
protected:
    AvatarLoaderTest() {
        // A release build prints errors only, and the failures are warnings.
        utils::Log::UpdateSettings({.LogType = {utils::LogType::Warning}, .LogTag = {utils::LogTag::Network}});
        // The event belongs to the class and not to one loader, so a single subscription hears of
        // whatever is loaded.
        AvatarLoader::OnImageLoadedEvent().Add(
            engine::Unowned([this](const std::string& uid) { _news.push_back(uid); }));
    }

    void Serve(engine::PackedColor color) {
        // The picture goes through a file because the server needs the encoded bytes. The file
        // stays behind, and the failure test uses it for a file URL.
        engine::Picture(8, 8, color).SavePng(_file);
        _server.Answer(200, engine::ReadFile(_file).value());
    }

    /// Gives the id that was announced, or the warning.
    std::string Download(const std::string& url, bool checkCache) {
        _news.clear();
        // A failed load announces no id, so without the warning the wait below would end in a
        // timeout. The filter keeps unrelated log lines from ending it early.
        const engine::LogRedirection log([&](engine::Severity, std::string_view line) {
            if (line.find("AvatarLoader") != std::string_view::npos) _news.emplace_back(line);
        });
        _loader->LoadAvatarPicture("ann", url, checkCache);
        EXPECT_TRUE(RunUntil([&] {
            // The download takes real time, whereas frames in a test may pass in an instant.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return !_news.empty();
        }));
        return _news.at(0);
    }

    support::LocalServer _server;
    std::filesystem::path _file = DataFolder() / "avatar.png";
    std::vector<std::string> _news;
    Ref<AvatarLoader> _loader = Spawn(R"({"components": {"UiRect": {"_size": [200, 200]},
        "Image": {"_sprite": "Art/Ui/White"}, "AvatarLoader": {"picture": "@"}}})",
                                      Spawn(R"({"extends": "Kit/Screen"})"))
                                    ->Get<AvatarLoader>();
};

TEST_F(AvatarLoaderTest, ShowsAPictureFromTheServerAndCachesItOnlyWhenAsked) {
    Serve(Red);
    EXPECT_EQ(Download(_server.Url(), true), "ann");
    EXPECT_EQ(ColorAt({0, 0}), Red);
    Serve(Green);
    EXPECT_EQ(Download(_server.Url(), false), "ann");
    EXPECT_EQ(ColorAt({0, 0}), Green);
    // The server still answers with green, so red can come from nowhere but the cache. This also
    // shows that the load with the cache turned off did not overwrite the entry for this id.
    _loader->LoadAvatarPicture("ann", _server.Url(), true);
    EXPECT_EQ(ColorAt({0, 0}), Red);
}

TEST_F(AvatarLoaderTest, AFailedDownloadLeavesThePicture) {
    const auto expectFailure = [&](const std::string& url) {
        const std::string warning = Download(url, true);
        EXPECT_NE(warning.find("AvatarLoader load error: "), std::string::npos) << warning;
        EXPECT_NE(warning.find(" url: " + url), std::string::npos);
        EXPECT_EQ(_loader->CurrentAvatarPicture(), AvatarLoader::DefaultAvatarTexture());
        EXPECT_EQ(ColorAt({0, 0}), engine::PackedWhite);
    };
    Serve(Red);
    // Serve has just written a valid picture to this path, so the load fails because of the kind
    // of URL and not because of the content.
    expectFailure("file://" + _file.string());
    // The body is a valid picture again, so here the status alone must make the load fail. The
    // next case is the reverse: status 200 with a body that starts like a PNG but cannot be
    // decoded.
    _server.Answer(404, engine::ReadFile(_file).value());
    expectFailure(_server.Url());
    _server.Answer(200, "\x89PNG and nothing more");
    expectFailure(_server.Url());
}

}  // namespace
}  // namespace ui
