// Feeds libFuzzer's inputs to one reader of the game's stored files, named by HOLDOUT_FUZZED_FILE.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/errors.h"
#include "support/stored_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        support::ReadStoredFile(HOLDOUT_FUZZED_FILE, std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const engine::DataError&) {
        // A refusal is what the game expects of a damaged file.
    }
    return 0;
}
