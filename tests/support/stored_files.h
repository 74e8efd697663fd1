#pragma once

#include <span>
#include <string_view>

namespace support {

/// The files that the game keeps in its data folder, each read from its bytes as the game reads it at start-up and
/// written back as it would be saved. Reading needs no running game.
///
/// A file that the game refuses throws `engine::DataError`; anything else that escapes is a fault of the reader.
void ReadStoredFile(std::string_view kind, std::string_view bytes);

/// "progress", "qel_state", "qel_events", "session_tracker", "preferences" and "remote_settings".
std::span<const std::string_view> StoredFileKinds();

}  // namespace support
