/*
 * Keeps one set of counters for game, unscaled, fixed and real time. In a frame BeginFrame comes
 * first; BeginFixedStep is then called until it returns false, and EndFixedSteps must follow,
 * because until then Now and Delta still answer with the step's time. The running totals are
 * doubles, which the float getters round.
 */
#include "engine/core/clock.h"

#include <algorithm>

namespace engine {
namespace {

using std::chrono::steady_clock;
using std::chrono::system_clock;

// Caps what a long frame adds to game time, and so the fixed steps needed to catch up: about
// eleven at 0.03 s and scale 1.
constexpr double LongestFrame = 1.0 / 3.0;

struct Times {
    double Game = 0, Unscaled = 0, Fixed = 0, DrivenReal = 0;
    float Delta = 0, UnscaledDelta = 0, FixedDelta = 0.03f, Scale = 1;
    int Frame = 0;
    bool InFixedStep = false, Driven = false;
    steady_clock::time_point Start = steady_clock::now();
    system_clock::time_point DrivenStart;
    std::chrono::seconds Shift{0};
};

Times times;

}  // namespace

float Clock::Now() {
    return static_cast<float>(times.InFixedStep ? times.Fixed : times.Game);
}
float Clock::Delta() {
    return times.InFixedStep ? times.FixedDelta : times.Delta;
}
float Clock::UnscaledNow() {
    return static_cast<float>(times.Unscaled);
}
float Clock::UnscaledDelta() {
    return times.UnscaledDelta;
}
float Clock::FixedNow() {
    return static_cast<float>(times.Fixed);
}
float Clock::FixedDelta() {
    return times.FixedDelta;
}
void Clock::SetFixedDelta(float seconds) {
    // A zero step would divide by zero in StepFraction and keep BeginFixedStep from ever
    // advancing.
    times.FixedDelta = std::max(seconds, 1e-4f);
}
bool Clock::IsInFixedStep() {
    return times.InFixedStep;
}
float Clock::StepFraction() {
    return std::clamp(static_cast<float>(times.Game - times.Fixed) / times.FixedDelta, 0.f, 1.f);
}
float Clock::TimeScale() {
    return times.Scale;
}
void Clock::SetTimeScale(float scale) {
    // Negative and NaN scales both fail the comparison and become 0.
    times.Scale = scale > 0.f ? scale : 0.f;
}
int Clock::FrameCount() {
    return times.Frame;
}
double Clock::PreciseNow() {
    return times.Game;
}
double Clock::PreciseUnscaledNow() {
    return times.Unscaled;
}

double Clock::RealNow() {
    return times.Driven ? times.DrivenReal : std::chrono::duration<double>(steady_clock::now() - times.Start).count();
}

system_clock::time_point Clock::UtcNow() {
    if (!times.Driven) return system_clock::now() + times.Shift;
    const auto elapsed =
        std::chrono::duration_cast<system_clock::duration>(std::chrono::duration<double>(times.DrivenReal));
    return times.DrivenStart + elapsed + times.Shift;
}

std::int64_t Clock::UtcSeconds() {
    // Floor rounds down before 1970 as well: -0.5 s becomes -1, where a plain cast would give 0.
    return std::chrono::floor<std::chrono::seconds>(UtcNow().time_since_epoch()).count();
}

void Clock::Drive(std::int64_t utcSeconds) {
    times.Driven = true;
    times.DrivenReal = 0;
    times.DrivenStart = system_clock::time_point(std::chrono::seconds(utcSeconds));
    times.Shift = {};
}

bool Clock::IsDriven() {
    return times.Driven;
}
void Clock::ShiftUtc(std::chrono::seconds shift) {
    times.Shift += shift;
}
void Clock::Reset() {
    times = {};
}

void Clock::BeginFrame(double realSeconds) {
    // Written this way round so that NaN counts as 0 too.
    if (!(realSeconds > 0)) realSeconds = 0;
    const double unscaled = std::min(realSeconds, LongestFrame);
    ++times.Frame;
    // Takes the unclamped time: a frame of 2 s adds 2 here but a third to Unscaled.
    times.DrivenReal += realSeconds;
    times.UnscaledDelta = static_cast<float>(unscaled);
    times.Delta = times.UnscaledDelta * times.Scale;
    times.Unscaled += unscaled;
    times.Game += unscaled * times.Scale;
}

bool Clock::BeginFixedStep() {
    // With Game at 0.07 and steps of 0.03, steps run at 0.03 and 0.06; 0.09 lies ahead, so the
    // loop ends and StepFraction gives 0.01 / 0.03, a third.
    if (times.Scale == 0.f || times.Fixed + times.FixedDelta > times.Game) return false;
    times.Fixed += times.FixedDelta;
    times.InFixedStep = true;
    return true;
}

void Clock::EndFixedSteps() {
    times.InFixedStep = false;
}

}  // namespace engine
