#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The bytes of a file, or nothing when there is no such file. Any other failure throws std::system_error.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces a file so that a crash or a full disk leaves the old content or the new, never a mixture.
/// The folder must exist. Throws std::system_error. Safe on any thread.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Deletes what such writes left in a folder when their process was killed. None may be under way.
void RemoveUnfinishedWrites(const std::filesystem::path& folder);

}  // namespace engine
