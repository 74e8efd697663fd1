#pragma once

#include <filesystem>

#include "engine/platform/file_descriptor.h"

namespace engine {

/// The folder that holds everything the player stores. It is created on demand and locked for as long as this object
/// lives, since two copies of the game on one folder would overwrite each other's progress.
class DataFolder final {
public:
    /// Throws, naming the cause, when the folder cannot be created or another process holds it.
    explicit DataFolder(const std::filesystem::path& path);

    /// `$XDG_DATA_HOME/<name>`, or `~/.local/share/<name>` when that variable is unset.
    static std::filesystem::path DefaultPath(const std::filesystem::path& name);

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    FileDescriptor _lock;
};

}  // namespace engine
