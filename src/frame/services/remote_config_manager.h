#pragma once

#include "engine/core/fields.h"
#include "engine/platform/remote_settings.h"
#include "frame/manager.h"

namespace events {

struct RemoteConfigLoadCompleteEvent final {
    engine::RemoteSettingsResponse ConfigResponse;
};

}  // namespace events

namespace managers {

struct GameConfigData {
    /// The cap on enemies alive in a level; 0 or less leaves the game's own.
    int MaxEnemiesLimit = 0;
    ENGINE_RECORD(GameConfigData, MaxEnemiesLimit)
};

/// Asks for the remote settings once per run and holds what the game takes from them.
class RemoteConfigManager final : public engine::Object, public IManager {
public:
    RemoteConfigManager();

    /// What the game takes from a document of settings. Throws `engine::DataError` for one that does not fit.
    static managers::GameConfigData ReadGameConfigData(const engine::Json& body);

    /// A document has arrived, fresh or cached, even if it made no sense.
    bool IsLoaded() const { return _isLoaded; }
    const managers::GameConfigData& GameConfigData() const { return _gameConfigData; }
    void Dispose() override {}

private:
    void ApplyRemoteSettings(const engine::RemoteSettingsResponse& response);
    void ApplyRemoteConfigData(const engine::RemoteSettingsResponse& response);

    bool _isLoaded = false;
    managers::GameConfigData _gameConfigData;
};

}  // namespace managers
