#pragma once

#include "frame/disposable.h"
#include "frame/prelude.h"

namespace lobby {

/// One visit to the lobby.
class LobbyCore final : public Object, public IDisposable {
public:
    /// Cancelled when the visit is disposed.
    static CancellationToken Cts();

    Task<> Initialize();
    void Start() {}
    void Stop() {}
    void Dispose() override;
};

}  // namespace lobby
