#pragma once

namespace managers {

/// A service that lives as long as the session and is disposed with it.
class IManager {
public:
    virtual void Dispose() = 0;

protected:
    ~IManager() = default;
};

}  // namespace managers
