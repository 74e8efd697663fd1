/*
 * Measures frames as differences between running totals of time and allocations. A frame is closed
 * when the next one reaches its Input phase, and Measure closes the last, which has no successor.
 * Drawing happens before the totals are read, so its cost belongs to the frame.
 */
#include "frame_meter.h"

#include "engine/application.h"
#include "engine/core/guard.h"
#include "engine/render/display.h"
#include "engine/scene/world.h"
#include "gauges.h"

namespace bench {
namespace {

FrameCost Totals() {
    return {gauges::WallMilliseconds(), gauges::CpuMilliseconds(), gauges::MainThreadCpuMilliseconds(),
            static_cast<double>(gauges::Allocations())};
}

}  // namespace

double FrameCosts::Mean(Figure figure) const {
    double sum = 0;
    for (const FrameCost& frame : _frames) sum += frame.*figure;
    return sum / static_cast<double>(_frames.size());
}

double FrameCosts::Percentile(Figure figure, double percent) const {
    std::vector<FrameCost> sorted = _frames;
    std::ranges::sort(sorted, {}, figure);
    // Takes the nearest rank: 50 percent of 10 frames is the fifth, at index 4. With no frames or
    // 0 percent the index is out of range and at() throws.
    return sorted.at(engine::CeilToInt(percent / 100 * static_cast<double>(sorted.size())) - 1).*figure;
}

double FrameCosts::PacedSeconds() const {
    double seconds = 0;
    for (const FrameCost& frame : _frames) seconds += std::max(frame.Milliseconds / 1000, 1.0 / 60);
    return seconds;
}

FrameMeter::FrameMeter() {
    // The start of a frame is the one moment at which the last is sure to be complete.
    engine::World::AddSystem(engine::Phase::Input, [this] {
        // The first Input phase of a measurement only sets the flag, as no frame precedes it.
        if (_costs && std::exchange(_isFrameRunning, true)) EndFrame();
    });
}

FrameCosts FrameMeter::Measure(const std::function<void()>& play) {
    FrameCosts costs;
    // Also ends the measurement if `play` throws, so `_costs` never points to a dead local.
    const engine::Guard stop([this] { _costs = nullptr; });
    _costs = &costs;
    _isFrameRunning = false;
    _totalsAtFrameStart = Totals();
    play();
    EndFrame();
    return costs;
}

void FrameMeter::EndFrame() {
    engine::Display& display = engine::Application::Display();
    display.DrawUnseen();
    const FrameCost now = Totals();
    const FrameCost start = std::exchange(_totalsAtFrameStart, now);
    _costs->Add({now.Milliseconds - start.Milliseconds, now.CpuMilliseconds - start.CpuMilliseconds,
                 now.MainThreadMilliseconds - start.MainThreadMilliseconds, now.Allocations - start.Allocations,
                 static_cast<double>(display.DrawCalls())});
}

}  // namespace bench
