#pragma once

#include "frame/disposable.h"
#include "frame/prelude.h"

namespace events {
struct OpenBankEvent;
}

namespace lobby {

class LobbyMainUI;

/// One visit to the lobby: it opens the main screen and queues what greets the player.
class LobbyCore final : public Object, public IDisposable {
public:
    /// Cancelled when the visit is disposed.
    static CancellationToken Cts();

    Task<> Initialize();
    void Start() {}
    void Stop() {}
    void Dispose() override;

    void OnEvent(const events::OpenBankEvent& event);

private:
    static void QueueActions();

    Ref<LobbyMainUI> _ui;
};

}  // namespace lobby
