#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace bench {

/// What one frame took, its drawing included.
struct FrameCost {
    double Milliseconds = 0;
    double CpuMilliseconds = 0;
    double MainThreadMilliseconds = 0;
    double Allocations = 0;
    double DrawCalls = 0;
};

/// The costs of a run of frames.
class FrameCosts final {
public:
    using Figure = double FrameCost::*;

    void Add(const FrameCost& frame) { _frames.push_back(frame); }
    double Mean(Figure figure) const;
    double Percentile(Figure figure, double percent) const;
    double Worst(Figure figure) const { return Percentile(figure, 100); }
    /// How long a player would have waited, as a fast frame still lasts a sixtieth of a second.
    double PacedSeconds() const;
    /// The part of that which is due to slow frames.
    double LateSeconds() const { return PacedSeconds() - static_cast<double>(_frames.size()) / 60; }

private:
    std::vector<FrameCost> _frames;
};

/// Draws and times the frames of the running world, whoever steps it. It has to outlive the world's last frame.
class FrameMeter final {
public:
    FrameMeter();
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;

    /// Only the frames that `play` runs are drawn.
    FrameCosts Measure(const std::function<void()>& play);

private:
    void EndFrame();

    FrameCosts* _costs = nullptr;
    FrameCost _totalsAtFrameStart;
    bool _isFrameRunning = false;
};

}  // namespace bench
