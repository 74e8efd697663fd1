#pragma once

#include "engine/core/callback.h"
#include "engine/core/json.h"

namespace engine {

struct RemoteSettingsResponse {
    enum class Source { Defaults, Cached, Remote };

    Source Origin = Source::Defaults;
    /// An object, or null with the defaults.
    Json Body;
};

/// The document of a fetched or stored text. Throws `DataError` for one that is no JSON object.
RemoteSettingsResponse ParseRemoteSettings(RemoteSettingsResponse::Source origin, std::string_view text);

/// A service that delivers one document of settings. It answers on the main thread, in a later frame.
class IRemoteSettings {
public:
    virtual ~IRemoteSettings() = default;
    virtual void Fetch(Callback<const RemoteSettingsResponse&> completed) = 0;
};

/// Fetches the document from the address in the setting "remoteConfigUrl" and keeps a copy for runs in which that
/// fails. With no address it gives the defaults, whatever copy there is.
class HttpRemoteSettings final : public IRemoteSettings {
public:
    void Fetch(Callback<const RemoteSettingsResponse&> completed) override;
};

}  // namespace engine
