/*
 * Reads and parses the progress file on a worker and keeps the result for the loader that applies
 * it. A missing or blank file gives null, and so does an unusable one after it has been moved
 * aside.
 */
#include "frame/fsm/loaders/player_progress_read_loader.h"

#include "frame/configs/constants.h"
#include "frame/services/log.h"
#include "frame/storage/file_storage_utils.h"
#include "frame/storage/json_helper.h"
#include "progress/player_progress.h"

namespace fsm {

namespace {

/// A file of nothing but blanks holds no progress, as good as none.
bool IsBlank(std::string_view text) {
    // An empty text or " \r\n" has no other character and counts as blank; "{}" finds one at index
    // 0 and goes on to the parser.
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::shared_ptr<pp::PlayerProgress> Read(const std::filesystem::path& path) {
    try {
        const auto text = utils::FileStorageUtils::LoadTextFile(path);
        if (!text || IsBlank(*text)) return nullptr;
        return std::make_shared<pp::PlayerProgress>(helpers::JsonHelper::Deserialize<pp::PlayerProgress>(*text));
    } catch (const std::system_error& error) {
        utils::Log::Error("Can't read PlayerProgress: {}", error.what());
    } catch (const std::exception& error) {
        utils::Log::Error("Can't parse PlayerProgress: {}", error.what());
    }
    // Reached only after a caught exception. This `rename` throws when it fails, and the error
    // passes through the awaiting loader.
    rename(path, utils::FileStorageUtils::PathAside(path));
    return nullptr;
}

}  // namespace

Task<> PlayerProgressReadLoader::LoadInternal() {
    // The lambda shares ownership of the result, so the worker has a valid place to write even if
    // this coroutine is gone by then.
    const auto result = std::make_shared<std::shared_ptr<pp::PlayerProgress>>();
    const std::function<void()> read = [result, path = configs::Constants::GetPlayerProgressPath()] {
        *result = Read(path);
    };
    co_await engine::RunOnWorker(read);
    _playerProgress = *result;
}

}  // namespace fsm
