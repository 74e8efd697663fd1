/*
 * Checks how text files and JSON documents are written and read back. Raw reads through the engine
 * show the exact bytes, which the storage helpers would otherwise hide by removing the mark.
 */
#include "engine/platform/files.h"
#include "frame/storage/file_storage_utils.h"
#include "frame/storage/json_helper.h"
#include "frame/utils/version.h"
#include "support/engine_test.h"

namespace utils {
namespace {

using helpers::JsonHelper;
using Documents = support::EngineTest;

TEST_F(Documents, OnlyTheTextSaveWritesAByteOrderMarkAndLoadsHonourOne) {
    const auto path = DataFolder() / "Document";
    EXPECT_FALSE(FileStorageUtils::LoadTextFile(path));
    FileStorageUtils::SaveTextFile(path, "я");
    EXPECT_EQ(engine::ReadFile(path), "\xEF\xBB\xBFя");
    EXPECT_EQ(FileStorageUtils::LoadTextFile(path), "я");
    // The same letter in little-endian UTF-16: the mark FF FE, then 4F 04 for U+044F.
    engine::WriteFileAtomically(path, "\xFF\xFE\x4F\x04");
    EXPECT_EQ(FileStorageUtils::LoadTextFile(path), "я");

    FileStorageUtils::SaveFileToPersistent("new/folder", "plain", "я");
    EXPECT_EQ(engine::ReadFile(DataFolder() / "new/folder/plain"), "я");
    EXPECT_EQ(FileStorageUtils::GetPersistanceFileCount("new/folder"), 1);
    // With true as the last argument the call returns no text and removes the file, so the count
    // falls from 1 to 0.
    EXPECT_FALSE(FileStorageUtils::LoadFileFromPersistent("new/folder", "plain", true));
    EXPECT_EQ(FileStorageUtils::GetPersistanceFileCount("new/folder"), 0);
}

TEST(JsonHelper, KeepsDefaultsIgnoresUnknownKeysAndRefusesWhatDoesNotFit) {
    EXPECT_EQ(JsonHelper::SerializeToStringNoFormatting(Version(1, 2, 3)),
              R"({"_Major":1,"_Minor":2,"_Build":3,"_Revision":-1})");
    // The missing parts keep their defaults, and the unknown key is skipped whatever its value.
    EXPECT_EQ(JsonHelper::Deserialize<Version>(R"({"_Major": 1, "_Minor": 2, "gone": []})"), Version(1, 2));
    // Among these are a cut-off object, text for a number, and 3000000000, which is more than a
    // 32-bit integer holds.
    for (const char* bad : {"", "null", "[]", R"({"_Major": 1)", R"({"_Major": "1"})", R"({"_Major": 3000000000})"}) {
        EXPECT_THROW(JsonHelper::Deserialize<Version>(bad), engine::DataError) << bad;
    }
}

}  // namespace
}  // namespace utils
