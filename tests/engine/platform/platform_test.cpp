/*
 * Checks what the engine keeps on disk and how it reaches the outside: atomic and ordered file
 * writes, the data folder, settings, preferences, the opening of addresses and HTTP transfers. The
 * tests work in the fixture's data folder, and Restart() shows what outlasts a run. Expected
 * failures are either caught as exceptions or collected with TakeErrors. Transfers talk to
 * LocalServer instances and are driven by AwaitNetwork until they are done.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <future>

#include "engine/platform/data_folder.h"
#include "engine/platform/device_info.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/local_server.h"
#include "engine/platform/ordered_file.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "engine/platform/url_opener.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using namespace testing;
using PlatformTest = support::EngineTest;

TEST_F(PlatformTest, OnlyAMissingFileReadsAsNothingAndAFailedWriteLeavesNoTrace) {
    const auto folder = DataFolder() / "files";
    std::filesystem::create_directories(folder / "taken");
    // The zero byte in the middle shows that contents are handled by length and not as C strings.
    const std::string bytes = std::string(40'000, 'x') + '\0' + "end";
    WriteFileAtomically(folder / "file", "old");
    // This stream holds the old file open. Replacing the file leaves it reading "old", while
    // writing in place would change what it sees.
    std::ifstream openBefore(folder / "file");
    WriteFileAtomically(folder / "file", bytes);

    EXPECT_EQ(ReadFile(folder / "file"), bytes);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(openBefore), {}), "old") << "written in place";
    EXPECT_EQ(ReadFile(folder / "missing"), std::nullopt);
    // A directory stands in the way here, which must be an error and not the empty result of a
    // missing file.
    EXPECT_THROW(ReadFile(folder / "taken"), std::system_error);
    EXPECT_THROW(WriteFileAtomically(folder / "taken", "new"), std::system_error);
    // Only "file" and "taken" are left, so neither the good writes nor the failed one left a
    // temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
}

TEST_F(PlatformTest, AnOvertakenBackgroundWriteIsDropped) {
    // Declared outside the block because the background job uses it until the OrderedFile is
    // destroyed.
    std::promise<void> overtaken;
    {
        OrderedFile file(DataFolder() / "file");
        file.WriteInBackground([&] {
            overtaken.get_future().wait();
            return "stale";
        });
        // Write() must return while the older job is still blocked; if it waited for that job, the
        // promise would not be fulfilled and the test would hang.
        file.Write("fresh");
        overtaken.set_value();
    }
    EXPECT_EQ(ReadFile(DataFolder() / "file"), "fresh");

    // The temporary is destroyed at the end of this statement, so its destructor has to see the
    // write through before the next line reads the file.
    OrderedFile(DataFolder() / "file").WriteInBackground([] { return "latest"; });
    EXPECT_EQ(ReadFile(DataFolder() / "file"), "latest");
}

TEST_F(PlatformTest, AnUnusableOrBusyDataFolderIsRefused) {
    // The fixture already holds this folder, so a second holder is turned away.
    EXPECT_THAT([&] { engine::DataFolder second(DataFolder()); },
                ThrowsMessage<std::exception>(HasSubstr("Another copy")));
    // device_id is a file, so no folder can be created beneath it.
    EXPECT_THAT([&] { engine::DataFolder underAFile(DataFolder() / "device_id/data"); },
                ThrowsMessage<std::exception>(HasSubstr("Cannot create the data folder")));
}

TEST_F(PlatformTest, SettingsAreOverriddenByKeyAndABrokenFileIsNamed) {
    const auto defaults = DataFolder() / "defaults.json";
    const auto mine = DataFolder() / "mine.json";
    WriteFileAtomically(defaults, R"({"a": "1", "b": "2"})");
    // mine.json does not exist yet: a missing override file is an error too, and the message names
    // it.
    EXPECT_THAT([&] { Settings(defaults, mine); }, ThrowsMessage<std::exception>(HasSubstr("mine.json")));
    // In turn: cut-off JSON, a list instead of an object, a key that the defaults lack, and a
    // value that is not text.
    for (const char* broken : {"{", "[]", R"({"c": "3"})", R"({"a": 1})"}) {
        WriteFileAtomically(mine, broken);
        EXPECT_THAT([&] { Settings(defaults, mine); }, ThrowsMessage<std::exception>(HasSubstr("mine.json"))) << broken;
    }
    WriteFileAtomically(mine, R"({"b": "3"})");
    const Settings settings(defaults, mine);
    // "1" comes from the defaults and "3" replaces "2", which joined as text gives "13".
    EXPECT_EQ(settings.Get("a") + settings.Get("b"), "13");
}

TEST_F(PlatformTest, PreferencesAndTheDeviceIdOutlastTheRunAndSurviveDamage) {
    const std::string id = Platform::Device().Id;
    Platform::Preferences().SetInt("number", -7);
    Platform::Preferences().SetText("empty", "");
    Restart();
    EXPECT_EQ(Platform::Device().Id, id);
    EXPECT_EQ(Platform::Preferences().GetInt("number"), -7);
    EXPECT_EQ(Platform::Preferences().GetInt("absent", 1), 1);
    // A stored empty text still counts as present, unlike a key that was not set.
    EXPECT_TRUE(Platform::Preferences().Has("empty"));

    WriteFileAtomically(DataFolder() / "preferences.json", "{\"num");
    WriteFileAtomically(DataFolder() / "device_id", "");
    Restart();
    // Damaged preferences cost one reported error and not the start; the emptied device id is
    // replaced by a fresh one of 16 characters.
    EXPECT_EQ(TakeErrors("preferences.json"), 1);
    EXPECT_THAT(Platform::Device().Id, AllOf(SizeIs(16), Ne(id)));
}

TEST_F(PlatformTest, OnlyWebAddressesAndOwnPagesAreOpened) {
    UrlOpener& browser = Platform::Browser();
    for (const char* url : {"file:///etc/passwd", "/bin/sh", "--help", "javascript:x", "page://local/../Pages/privacy/",
                            "page://local/missing/", "http://a b", ""}) {
        EXPECT_FALSE(browser.Open(url)) << url;
        EXPECT_EQ(TakeErrors("Refused"), 1);
    }
    browser.Open("https://example.org/privacy/");
    browser.Open(Platform::Settings().Get("privacyUrl"));
    browser.Open(Platform::Settings().Get("termsUrl"));
    // Exactly three entries also prove that none of the refused addresses was recorded as opened.
    // The two pages from the settings arrive as paths to their index.html.
    EXPECT_THAT(browser.Opened(), ElementsAre("https://example.org/privacy/", EndsWith("/privacy/index.html"),
                                              EndsWith("/terms-of-service/index.html")));
}

TEST_F(PlatformTest, TransfersFailOnErrorsTimeOutsAndOtherSchemes) {
    support::LocalServer refusing;
    support::LocalServer hanging;
    refusing.Answer(404);
    hanging.Hang();
    // The file address names a file that exists, so that transfer can only fail because of its
    // scheme.
    for (const std::string& url :
         {refusing.Url(), hanging.Url(), refusing.DeadUrl(), "file://" + (DataFolder() / "device_id").string()}) {
        // AwaitNetwork runs frames in which no time passes, so this limit has to run on real time
        // for the hanging server to fail.
        const HttpTransfer transfer({.Url = url, .TimeoutSeconds = 1});
        ASSERT_TRUE(support::AwaitNetwork(*this, [&] { return transfer.IsDone(); })) << url;
        EXPECT_FALSE(transfer.Response().Succeeded()) << url;
        EXPECT_EQ(transfer.Response().Body, "") << url;
    }
}

TEST_F(PlatformTest, RedirectsAreFollowedExceptFromHttpsToHttp) {
    // The scheme is matched without regard to case. From http a redirect may lead to either
    // scheme, from https only to https.
    for (const auto& [url, schemes] :
         std::vector<std::pair<std::string, std::string>>{{"https://example.org/", "https"},
                                                          {"HTTPS://example.org/", "https"},
                                                          {"http://example.org/", "http,https"},
                                                          {"Http://example.org/", "http,https"}}) {
        EXPECT_EQ(RedirectSchemes(url), schemes) << url;
    }

    support::LocalServer moved;
    support::LocalServer target;
    moved.RedirectTo(target.Url("/there?a=1"));
    target.Answer(200, "arrived");
    const HttpTransfer transfer({.Url = moved.Url("/here")});
    ASSERT_TRUE(support::AwaitNetwork(*this, [&] { return transfer.IsDone(); }));
    EXPECT_TRUE(transfer.Response().Succeeded()) << transfer.Response().Error;
    EXPECT_EQ(transfer.Response().Body, "arrived");
    // The query has to survive the redirect, and the target must be asked exactly once.
    EXPECT_THAT(target.Requests(), ElementsAre(Field(&support::LocalServer::Received::Target, "/there?a=1")));
}

}  // namespace
}  // namespace engine
