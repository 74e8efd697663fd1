#pragma once

#include "frame/disposable.h"

namespace managers {

/// A service that lives as long as the session and is disposed with it.
class IManager : public IDisposable {
protected:
    ~IManager() = default;
};

}  // namespace managers
