/*
 * Creates the data folder, takes an exclusive lock on it and clears unfinished writes, in that
 * order; the default path is worked out from the environment.
 */
#include "engine/platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "engine/platform/files.h"

namespace engine {
namespace {

std::filesystem::path CreateFolder(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw std::system_error(error, "Cannot create the data folder " + path.string());
    // Absolute, so that a later change of the working directory does not redirect it.
    return std::filesystem::absolute(path);
}

}  // namespace

// The lock is on the folder itself: it outlasts a wipe of the content and ends with the process, however that ends.
DataFolder::DataFolder(const std::filesystem::path& path)
    : _path(CreateFolder(path)), _lock(::open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (!_lock.IsOpen() || ::access(_path.c_str(), W_OK) != 0) {
        // Building the message may change errno.
        const int cause = errno;
        throw std::system_error(cause, std::generic_category(), "Cannot use the data folder " + _path.string());
    }
    // This does not wait for the lock. Only a lock held elsewhere counts as a refusal; after other
    // failures of flock the start goes on.
    if (::flock(_lock.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("Another copy of the game is using the data folder " + _path.string());
    }
    // Must follow the lock, or it could delete a file that another copy is still writing.
    RemoveUnfinishedWrites(_path);
}

std::filesystem::path DataFolder::DefaultPath(const std::filesystem::path& name) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is passed over as if it were unset.
    if (dataHome && *dataHome == '/') return dataHome / name;
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("No data folder: neither XDG_DATA_HOME nor HOME is set");
    return std::filesystem::path(home) / ".local/share" / name;
}

}  // namespace engine
