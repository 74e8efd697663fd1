#pragma once

namespace helpers {

/// A budget of costly activations per frame, which can also be locked for some frames.
class FrameLocker final {
public:
    explicit FrameLocker(int maxActivationsPerFrame) : _maxActivationsPerFrame(maxActivationsPerFrame) {}

    /// A lock is not renewed in the frame in which it ends, so locking every frame still leaves every other one free.
    void Lock(int framesCount);
    bool CanActivate() const;
    /// Counts an activation if one is allowed.
    bool Activate();
    /// Counts an activation regardless, and lifts the lock.
    void ForceActivate();

private:
    int _maxActivationsPerFrame;
    int _lastFrame = -1;
    int _activationCount = 0;
    int _lockFrame = 0;
    long long _unlockFrame = 0;  // wide, so that a long lock cannot wrap
};

}  // namespace helpers
