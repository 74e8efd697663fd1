#include "lobby/lobby_core.h"

#include "engine/core/services.h"

namespace lobby {

namespace {

CancellationSource& VisitCancellation() {
    struct Visit {
        CancellationSource Source;
    };
    return engine::Service<Visit>().Source;
}

}  // namespace

CancellationToken LobbyCore::Cts() {
    return VisitCancellation().Token();
}

Task<> LobbyCore::Initialize() {
    VisitCancellation() = CancellationSource();
    co_return;
}

void LobbyCore::Dispose() {
    VisitCancellation().Cancel();
}

}  // namespace lobby
