/*
 * Feeds raw bytes to the readers of the game's stored files, chosen by name from one table.
 * Progress, sessions and the two qel files are decoded, parsed, serialized and parsed again, so
 * output that the game could not read back shows up as a throw. Preferences and remote settings
 * are only parsed.
 */
#include "support/stored_files.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "engine/platform/preferences.h"
#include "engine/platform/remote_settings.h"
#include "frame/services/remote_config_manager.h"
#include "frame/storage/file_storage_utils.h"
#include "frame/storage/json_helper.h"
#include "progress/player_progress.h"
#include "services/analytics/session.h"
#include "services/stramel/qel_client.h"

namespace support {
namespace {

using helpers::JsonHelper;
using utils::FileStorageUtils;

/// Read and written back, as a save that follows a load would.
template <class T>
void RoundTrip(std::string_view bytes) {
    // The second parse is there for its exceptions alone; its result is dropped and not compared
    // with the first.
    const T value = JsonHelper::Deserialize<T>(FileStorageUtils::DecodeText(std::string(bytes)));
    JsonHelper::Deserialize<T>(JsonHelper::SerializeToString(value));
}

void ReadProgress(std::string_view bytes) {
    const auto progress = JsonHelper::Deserialize<pp::PlayerProgress>(FileStorageUtils::DecodeText(std::string(bytes)));
    // What the repair at start-up does before it consults the configs.
    pp::PlayerProgress::FromJson(progress.ToJson());
    JsonHelper::Deserialize<pp::PlayerProgress>(JsonHelper::SerializeToString(progress));
}

void ReadSessions(std::string_view bytes) {
    auto state =
        JsonHelper::Deserialize<managers::SessionTrackerState>(FileStorageUtils::DecodeText(std::string(bytes)));
    // As the tracker starts: the last session is ended when it was left open, and a new one begins.
    if (managers::Session* last = state.Last()) {
        // The answer is not used; the call makes the expiry check run on whatever times the file
        // held.
        last->IsExpired(last->GetLastSeen());
        last->Closed = true;
    }
    // Adding a session also exercises the state as changed, not just as loaded, before it is
    // written back.
    state.AddSession({});
    JsonHelper::Deserialize<managers::SessionTrackerState>(JsonHelper::SerializeToString(state));
}

void ReadPreferences(std::string_view bytes) {
    engine::Preferences::Parse(bytes);
}

void ReadRemoteSettings(std::string_view bytes) {
    const auto response = engine::ParseRemoteSettings(engine::RemoteSettingsResponse::Source::Cached, bytes);
    // With no settings in the body there is no game config to read, and this is not an error.
    if (response.Body.AsObject().empty()) return;
    managers::RemoteConfigManager::ReadGameConfigData(response.Body);
}

struct Reader {
    std::string_view Kind;
    void (*Read)(std::string_view bytes);
};

// The one list of kinds: a reader added here can be found by ReadStoredFile() and is named by
// StoredFileKinds().
constexpr std::array Readers{
    Reader{"progress", ReadProgress},
    Reader{"qel_state", RoundTrip<stramel::qel::QelState>},
    Reader{"qel_events", RoundTrip<stramel::qel::QelEvents>},
    Reader{"session_tracker", ReadSessions},
    Reader{"preferences", ReadPreferences},
    Reader{"remote_settings", ReadRemoteSettings},
};

// Built at compile time from the table, in its order. It lives as long as the program, so the span
// given out below stays valid.
constexpr auto Kinds = [] {
    std::array<std::string_view, Readers.size()> kinds;
    for (size_t i = 0; i < Readers.size(); ++i) kinds[i] = Readers[i].Kind;
    return kinds;
}();

}  // namespace

void ReadStoredFile(std::string_view kind, std::string_view bytes) {
    for (const Reader& reader : Readers) {
        if (reader.Kind == kind) return reader.Read(bytes);
    }
    // An unknown kind is the caller's mistake, so it throws another type than a refused file does.
    throw std::invalid_argument(fmt::format("No stored file is called {}", kind));
}

std::span<const std::string_view> StoredFileKinds() {
    return Kinds;
}

}  // namespace support
