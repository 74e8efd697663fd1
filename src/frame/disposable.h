#pragma once

/// Something that is taken down at a chosen moment, ahead of its destruction.
class IDisposable {
public:
    virtual void Dispose() = 0;

protected:
    ~IDisposable() = default;
};
