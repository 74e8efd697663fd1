#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// A file that is replaced both at once and from worker threads. Writes never overlap, and one that was overtaken
/// by a later one is dropped, so the file always ends up with the newest content. Call it from one thread.
class OrderedFile final {
public:
    explicit OrderedFile(std::filesystem::path path) : _path(std::move(path)) {}

    const std::filesystem::path& Path() const { return _path; }

    /// Throws std::system_error.
    void Write(std::string_view bytes);
    /// Runs `produce` and the write on a worker thread; a failure is logged. Destruction waits for it.
    void WriteInBackground(std::function<std::string()> produce);

private:
    void Commit(uint64_t version, std::string_view bytes);

    std::filesystem::path _path;
    uint64_t _requested = 0;
    std::mutex _mutex;
    uint64_t _written = 0;
    std::vector<std::future<void>> _workers;  // last, so that they end before what they use
};

}  // namespace engine
