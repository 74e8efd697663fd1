/*
 * Asks for the remote settings on construction and turns the answer into typed values. The
 * callback logs where the settings came from, ignores an empty body, reads the values and then
 * publishes the event, so that its subscribers find the new values already in the manager.
 */
#include "frame/services/remote_config_manager.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "frame/events/global_event_manager.h"
#include "frame/storage/json_helper.h"

namespace managers {
namespace {

using Source = engine::RemoteSettingsResponse::Source;

const char* DescribeOrigin(Source origin) {
    if (origin == Source::Remote) return "New settings loaded this session; update values accordingly.";
    if (origin == Source::Cached)
        return "No settings loaded this session; using cached values from a previous session.";
    return "No settings loaded this session; using default values.";
}

}  // namespace

RemoteConfigManager::RemoteConfigManager() {
    engine::Platform::Services().RemoteSettings->Fetch({this, &RemoteConfigManager::ApplyRemoteSettings});
}

void RemoteConfigManager::ApplyRemoteSettings(const engine::RemoteSettingsResponse& response) {
    engine::LogInfo("{}", DescribeOrigin(response.Origin));
    if (!response.Body.IsObject() || response.Body.AsObject().empty()) return;
    // Set before the values are read, so it stays true for a document that does not fit.
    _isLoaded = true;
    ApplyRemoteConfigData(response);
    events::GlobalEventManager::Publish(events::RemoteConfigLoadCompleteEvent{response});
}

GameConfigData RemoteConfigManager::ReadGameConfigData(const engine::Json& body) {
    const engine::Json& settings = body.At("configs").At("settings");
    // Only the inner object is read, turned back into text because `Deserialize` takes text.
    return helpers::JsonHelper::Deserialize<managers::GameConfigData>(settings.Dump());
}

void RemoteConfigManager::ApplyRemoteConfigData(const engine::RemoteSettingsResponse& response) {
    try {
        // The read throws before the assignment, so the earlier values survive; the event is
        // published all the same.
        _gameConfigData = ReadGameConfigData(response.Body);
    } catch (const std::exception& error) {
        engine::LogError("The remote settings do not fit: {}", error.what());
    }
}

}  // namespace managers
