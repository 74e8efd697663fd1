#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// Every kind of time in the game, in seconds. The world advances it; tests and tools may drive it.
class Clock {
public:
    /// Game time, which follows the time scale. Inside a fixed step it is that step's time.
    static float Now();
    /// Game time since the last frame; inside a fixed step, the step's length.
    static float Delta();
    static float UnscaledNow();
    static float UnscaledDelta();
    /// The time of the latest fixed step.
    static float FixedNow();
    static float FixedDelta();
    static void SetFixedDelta(float seconds);
    static bool IsInFixedStep();
    /// How far the frame's time is past the latest fixed step, as a share of one step.
    static float StepFraction();

    static float TimeScale();
    static void SetTimeScale(float scale);
    static int FrameCount();

    /// The frame's game time and unscaled time at full precision, for measuring waits in a long run.
    static double PreciseNow();
    static double PreciseUnscaledNow();
    /// Time since the world began, including what long frames lose to clamping.
    static double RealNow();
    static std::chrono::system_clock::time_point UtcNow();
    /// Whole seconds since 1970.
    static std::int64_t UtcSeconds();

    /// Cuts real time and the date loose from the machine's: from now on they move with the frames alone.
    static void Drive(std::int64_t utcSeconds);
    static bool IsDriven();
    /// Sets the date forward or back, as a player might.
    static void ShiftUtc(std::chrono::seconds shift);

private:
    friend class World;
    static void Reset();
    static void BeginFrame(double realSeconds);
    static bool BeginFixedStep();
    static void EndFixedSteps();
};

}  // namespace engine
