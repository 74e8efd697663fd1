/*
 * Limits activations per frame and refuses them during a lock. Equal lock and unlock frames mean
 * that no lock is set.
 */
#include "frame/engine/frame_locker.h"

#include "engine/core/clock.h"

namespace helpers {

using engine::Clock;

void FrameLocker::Lock(int framesCount) {
    const int frame = Clock::FrameCount();
    // A running lock is not extended. Lock(2) in frame 10 blocks 10 and 11; frame 12 is free and
    // refuses a new lock, which frame 13 accepts again.
    if (framesCount <= 0 || (_lockFrame != _unlockFrame && frame <= _unlockFrame)) return;
    _lockFrame = frame;
    _unlockFrame = static_cast<long long>(frame) + framesCount;
}

bool FrameLocker::CanActivate() const {
    const int frame = Clock::FrameCount();
    if (_lockFrame != _unlockFrame && frame < _unlockFrame) return false;
    return frame != _lastFrame || _activationCount < _maxActivationsPerFrame;
}

bool FrameLocker::Activate() {
    if (!CanActivate()) return false;
    ForceActivate();
    return true;
}

void FrameLocker::ForceActivate() {
    const int frame = Clock::FrameCount();
    // The first activation in a new frame restarts the count at 1.
    _activationCount = frame == _lastFrame ? _activationCount + 1 : 1;
    _lastFrame = frame;
    _unlockFrame = _lockFrame;
}

}  // namespace helpers
