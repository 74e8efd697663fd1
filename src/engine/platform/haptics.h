#pragma once

namespace engine {

/// The device's vibration motor.
class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Initialize() = 0;
    virtual void Vibrate(int milliseconds) = 0;
};

/// A desktop has no motor: this only adds up how long one would have run.
class StandInHaptics final : public IHaptics {
public:
    void Initialize() override { Initialized = true; }
    void Vibrate(int milliseconds) override { TotalMilliseconds += milliseconds; }

    bool Initialized = false;
    long long TotalMilliseconds = 0;
};

}  // namespace engine
