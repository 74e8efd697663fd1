/*
 * Loads, saves and deletes files, some by full path and the rest inside the engine's data folder,
 * which one helper puts in front of their paths. Saves go through the engine's atomic write. Both
 * loads end in `DecodeText`, so bytes that were saved to the data folder without a mark come back
 * unchanged unless they happen to begin with one.
 */
#include "frame/storage/file_storage_utils.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "frame/services/log.h"

namespace utils {

namespace fs = std::filesystem;

namespace {

// The path must be relative: joining an absolute one would drop the data folder.
fs::path InDataFolder(const fs::path& relative) {
    return engine::Platform::DataPath() / relative;
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::u16string units;
    // Takes two bytes at a time; an odd last byte is left out, so 5 bytes give 2 units.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        // Little-endian 41 00 becomes 0x0041, "A". The casts to unsigned above keep bytes from
        // 0x80 up from turning negative and spoiling the other half.
        units += static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
    }
    // A path is the standard library's one converter between the Unicode encodings. A lone surrogate makes it fail,
    // which is damage to the file, not to the disk.
    try {
        return fs::path(units).string();
    } catch (const std::system_error&) {
        throw engine::DataError("The UTF-16 text holds a broken character");
    }
}

}  // namespace

void FileStorageUtils::SaveTextFile(const Path& path, std::string_view data) {
    engine::WriteFileAtomically(path, std::string(ByteOrderMark).append(data));
}

std::optional<std::string> FileStorageUtils::LoadTextFile(const Path& path) {
    auto text = engine::ReadFile(path);
    if (!text) return text;
    return DecodeText(std::move(*text));
}

std::string FileStorageUtils::DecodeText(std::string bytes) {
    if (bytes.starts_with(ByteOrderMark)) return bytes.substr(ByteOrderMark.size());
    // FE FF marks big-endian and FF FE little-endian text; the two bytes are cut off before the
    // conversion. Without a mark the bytes pass as they are.
    const bool bigEndian = bytes.starts_with("\xFE\xFF");
    if (bigEndian || bytes.starts_with("\xFF\xFE")) return Utf16ToUtf8(std::string_view(bytes).substr(2), bigEndian);
    return bytes;
}

fs::path FileStorageUtils::PathAside(const Path& path) {
    // With "a.json.broken-1" taken, "a.json" gives "a.json.broken-2". Nothing is created here.
    // `symlink_status` does not follow links, so a link to a missing target also counts as taken.
    for (int number = 1;; ++number) {
        fs::path aside = fmt::format("{}.broken-{}", path.string(), number);
        if (!exists(symlink_status(aside))) return aside;
    }
}

fs::path FileStorageUtils::PrepareFolder(const Path& folder) {
    fs::path path = InDataFolder(folder);
    fs::create_directories(path);
    return path;
}

void FileStorageUtils::SaveFileToPersistent(const Path& folder, const Path& fileName, std::string_view data) {
    engine::WriteFileAtomically(PrepareFolder(folder) / fileName, data);
}

void FileStorageUtils::SaveFileToPersistent(const Path& folder, const Path& fileName, ByteView bytes) {
    SaveFileToPersistent(folder, fileName, AsText(bytes));
}

std::optional<std::string> FileStorageUtils::LoadFileFromPersistent(const Path& folder, const Path& fileName,
                                                                    bool remove) {
    const fs::path path = InDataFolder(folder / fileName);
    if (!remove) return LoadTextFile(path);
    // A missing file is no error here, and the result is empty whether or not something was
    // deleted.
    fs::remove(path);
    return std::nullopt;
}

int FileStorageUtils::GetPersistanceFileCount(const Path& relativePath) {
    const fs::path folder = InDataFolder(relativePath);
    // Iterating a missing folder would throw. The count below takes in neither subfolders nor the
    // files inside them.
    if (!fs::is_directory(folder)) return 0;
    return static_cast<int>(std::ranges::count_if(fs::directory_iterator(folder),
                                                  [](const auto& entry) { return entry.is_regular_file(); }));
}

void FileStorageUtils::DeleteFileInCache(const Path& fileName) {
    const fs::path path = InDataFolder(fileName);
    // `remove` gives false only when nothing was there; a real failure throws.
    if (!fs::remove(path)) Log::Warning("No file: {}", path.string());
}

void FileStorageUtils::DeletePersistentDirectory(const Path& dirPath) {
    // A path that names a plain file is left alone.
    if (const fs::path folder = InDataFolder(dirPath); fs::is_directory(folder)) fs::remove_all(folder);
}

void FileStorageUtils::DeleteAllPersistent() {
    // Empties the data folder but keeps the folder itself. The `try` is inside the loop so that
    // one stubborn entry does not spare the rest.
    for (const auto& entry : fs::directory_iterator(engine::Platform::DataPath())) {
        try {
            fs::remove_all(entry.path());
        } catch (const fs::filesystem_error& error) {
            Log::Error(error.what());
        }
    }
}

std::string FileStorageUtils::FixFileName(std::string fileName) {
    std::ranges::replace(fileName, '\\', '/');
    return fileName;
}

}  // namespace utils
