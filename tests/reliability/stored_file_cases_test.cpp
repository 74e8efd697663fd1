#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/build_info.h"
#include "engine/core/errors.h"
#include "engine/platform/files.h"
#include "support/stored_files.h"

namespace {

namespace fs = std::filesystem;

/// The files in the folders of `root`, each named by the kind of stored file that it is.
std::vector<std::pair<std::string, fs::path>> FilesIn(const fs::path& root) {
    std::vector<std::pair<std::string, fs::path>> files;
    for (const auto& folder : fs::directory_iterator(root)) {
        for (const auto& file : fs::directory_iterator(folder)) files.emplace_back(folder.path().filename(), file);
    }
    std::ranges::sort(files);
    return files;
}

const fs::path Source{engine::build_info::SourceFolder};

// The inputs that once broke a reader: each is read, or refused as bad data, and nothing else.
TEST(StoredFileCases, EachKeptInputIsReadOrRefused) {
    const auto cases = FilesIn(Source / "tests/reliability/cases");
    ASSERT_FALSE(cases.empty());
    for (const auto& [kind, file] : cases) {
        SCOPED_TRACE(file.string());
        try {
            support::ReadStoredFile(kind, engine::ReadFile(file).value());
        } catch (const engine::DataError&) {
        }
    }
}

// The fuzzers' seeds are real files of the game, which every reader must take.
TEST(StoredFileCases, TheSeedsOfTheFuzzersAreRead) {
    const auto seeds = FilesIn(Source / "tools/fuzz/corpus");
    std::set<std::string> kinds;
    for (const auto& [kind, file] : seeds) {
        SCOPED_TRACE(file.string());
        EXPECT_NO_THROW(support::ReadStoredFile(kind, engine::ReadFile(file).value()));
        kinds.insert(kind);
    }
    EXPECT_EQ(kinds.size(), support::StoredFileKinds().size());
}

}  // namespace
