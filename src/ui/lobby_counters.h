#pragma once

#include "frame/prelude.h"

namespace ui {

/// Where the lobby's counters are in the world of the screens. The main lobby screen implements it.
class ILobbyCounters {
public:
    /// The main lobby screen, shown if it was hidden; empty outside the lobby.
    static Ref<ILobbyCounters> Find();

    virtual Vector3 GetCoinIconPos() const = 0;
    virtual Vector3 GetGemIconPos() const = 0;
    virtual Vector3 GetIdleResourcePos() const = 0;
    virtual Vector3 GetEnergyPos() const = 0;

protected:
    ~ILobbyCounters() = default;
};

}  // namespace ui
