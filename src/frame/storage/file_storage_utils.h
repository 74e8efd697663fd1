#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "frame/utils/bytes.h"

namespace utils {

/// The files of the player's data folder. A save replaces its file whole or not at all; a load gives nothing for a
/// missing file. Every other failure throws.
struct FileStorageUtils final {
    using Path = std::filesystem::path;

    /// These two take a full path and are safe on any thread. The save writes a byte-order mark; the load honours one.
    static void SaveTextFile(const Path& path, std::string_view data);
    static std::optional<std::string> LoadTextFile(const Path& path);
    /// The text of a file's bytes as the load gives it: without a UTF-8 byte-order mark, and UTF-16 made UTF-8.
    /// Throws `engine::DataError` for broken UTF-16.
    static std::string DecodeText(std::string bytes);

    /// A free name beside a full path, under which to keep a damaged file. Safe on any thread.
    static Path PathAside(const Path& path);

    /// The full path of a folder inside the data folder, created when missing.
    static Path PrepareFolder(const Path& folder);
    /// Writes no byte-order mark.
    static void SaveFileToPersistent(const Path& folder, const Path& fileName, std::string_view data);
    static void SaveFileToPersistent(const Path& folder, const Path& fileName, ByteView bytes);
    /// With `remove` the file is deleted instead of read.
    static std::optional<std::string> LoadFileFromPersistent(const Path& folder, const Path& fileName,
                                                             bool remove = false);
    static int GetPersistanceFileCount(const Path& relativePath);

    static void DeleteFileInCache(const Path& fileName);
    static void DeletePersistentDirectory(const Path& dirPath);
    /// Logs what it cannot delete and goes on.
    static void DeleteAllPersistent();

    static std::string FixFileName(std::string fileName);
};

}  // namespace utils
