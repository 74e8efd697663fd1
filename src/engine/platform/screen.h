#pragma once

#include "engine/core/math.h"

namespace engine {

/// How the device is held. Held landscape left, its top points to the left.
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

/// The portrait view that the game is drawn in: the window less its side bars. Screen points are in its pixels, with
/// the origin at the bottom left.
class Screen final {
public:
    struct Metrics {
        int Width = 540;
        int Height = 960;
        float Dpi = 160.f;
        int RefreshRate = 60;
        float InsetLeft = 0.f, InsetBottom = 0.f, InsetRight = 0.f, InsetTop = 0.f;  // pixels under notches and bars
        DeviceOrientation Orientation = DeviceOrientation::Unknown;
    };

    static int Width() { return _metrics.Width; }
    static int Height() { return _metrics.Height; }
    static Vector2 Size() { return {_metrics.Width, _metrics.Height}; }
    static float Dpi() { return _metrics.Dpi; }
    static DeviceOrientation Orientation() { return _metrics.Orientation; }
    static int RefreshRate() { return _metrics.RefreshRate; }
    static Rect SafeArea();

    static const Metrics& CurrentMetrics() { return _metrics; }
    /// Set by the window, or by a test that has none.
    static void SetMetrics(const Metrics& metrics) { _metrics = metrics; }

private:
    static Metrics _metrics;
};

}  // namespace engine
