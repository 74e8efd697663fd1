/*
 * Reads whole files, and replaces them by writing a temporary file beside the target and renaming
 * it over. Failures are thrown with the errno of the call that failed, so that value is saved
 * before anything else can change it.
 */
#include "engine/platform/files.h"

#include <fcntl.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "engine/platform/file_descriptor.h"

namespace engine {
namespace {

constexpr std::string_view TemporaryMark = ".tmp-";

[[noreturn]] void Fail(const char* action, const std::filesystem::path& path) {
    const int cause = errno;
    throw std::system_error(cause, std::generic_category(), std::string("Cannot ") + action + " " + path.string());
}

bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only a part: if 60 of 100 bytes are written, the last 40 go round
        // again. An interrupted call is repeated.
        const ssize_t written = ::write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        if (errno == ENOENT) return std::nullopt;
        Fail("read", path);
    }
    std::string bytes;
    std::array<char, 16384> chunk;
    // Zero is the end of the file; an interrupted read gives -1 and goes round again.
    while (const ssize_t count = ::read(file.Number(), chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) bytes.append(chunk.data(), static_cast<size_t>(count));
    }
    return bytes;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    // In the target's own folder, since a rename cannot cross file systems.
    std::string temporary = path.string().append(TemporaryMark).append("XXXXXX");
    const FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.IsOpen()) Fail("write", path);
    // The bytes must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (!WriteAll(file, bytes) || ::fsync(file.Number()) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int cause = errno;
        ::unlink(temporary.c_str());
        errno = cause;
        Fail("write", path);
    }
}

void RemoveUnfinishedWrites(const std::filesystem::path& folder) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        // The extension starts at the last dot, so save.json.tmp-a1B2c3 yields .tmp-a1B2c3 and is
        // removed.
        if (entry.path().extension().string().starts_with(TemporaryMark)) remove(entry.path(), ignored);
    }
}

}  // namespace engine
