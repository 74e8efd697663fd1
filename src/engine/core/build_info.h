#pragma once

#include <string_view>

/// Facts that only the build system knows.
namespace engine::build_info {

extern const std::string_view Version;
extern const std::string_view SourceFolder;
extern const std::string_view ContentFolder;
/// Where the build puts atlases and sound clips.
extern const std::string_view BakedFolder;
extern const std::string_view FontFolder;
extern const bool IsDebug;

}  // namespace engine::build_info
