/*
 * Computes a signed distance field from a coverage bitmap. Two maps of squared distances, one to
 * the shape and one to the outside, are seeded from the pixels and completed by the same sweep.
 * Their roots are then subtracted, averaged over blocks of 2 by 2 pixels and scaled to bytes.
 */
#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Marks a pixel whose distance is still unknown, so it must exceed every real squared distance.
constexpr float Far = 1e10f;

/// Exact squared distances in linear time: along each line, the lower envelope of one parabola per pixel.
class DistanceSweep {
public:
    DistanceSweep(std::size_t width, std::size_t height)
        : _width(width), _height(height), _envelope(std::max(width, height) + 1) {}

    // Columns must be finished before rows, which add the horizontal part. With a lone source at
    // (0, 0), the columns put 16 at (0, 4), and the rows make that 16 + 9 = 25 at (3, 4).
    void Run(std::vector<float>& squared) {
        for (std::size_t x = 0; x < _width; ++x) Line(&squared[x], _width, _height);
        for (std::size_t y = 0; y < _height; ++y) Line(&squared[y * _width], 1, _width);
    }

private:
    struct Parabola {
        float At;
        float Lowest;
        float From;  // where it becomes the lowest of all
    };

    void Line(float* values, std::size_t stride, std::size_t length) {
        Parabola* const envelope = _envelope.data();
        std::size_t count = 0;
        for (std::size_t i = 0; i < length; ++i) {
            Parabola next{static_cast<float>(i), values[i * stride], -Far};
            if (next.Lowest >= Far) continue;
            for (; count > 0; --count) {
                const Parabola& last = envelope[count - 1];
                // Where the two parabolas cross: heights 0 at 0 and 8 at 4 give (8 / 4 + 4) / 2 =
                // 3, where both are 9. If that is not past the start of the last one, the last is
                // lowest nowhere and is dropped.
                next.From = ((next.Lowest - last.Lowest) / (next.At - last.At) + next.At + last.At) / 2;
                if (next.From > last.From) break;
            }
            envelope[count++] = next;
        }
        // Writing in place is fine now, as the envelope holds all that is needed. A line without
        // sources keeps its Far values.
        for (std::size_t i = 0, k = 0; i < length && count > 0; ++i) {
            const auto at = static_cast<float>(i);
            while (k + 1 < count && envelope[k + 1].From < at) ++k;
            values[i * stride] = envelope[k].Lowest + (at - envelope[k].At) * (at - envelope[k].At);
        }
    }

    std::size_t _width;
    std::size_t _height;
    std::vector<Parabola> _envelope;
};

}  // namespace

GrayBitmap MakeDistanceField(const GrayBitmap& coverage, float spread) {
    const auto width = static_cast<std::size_t>(coverage.Width);
    const auto height = static_cast<std::size_t>(coverage.Height);

    // A partly covered pixel tells how far its centre is from the edge, which keeps curves smooth.
    std::vector<float> toShape(coverage.Pixels.size(), Far);
    std::vector<float> toOutside(coverage.Pixels.size(), 0.f);
    for (std::size_t i = 0; i < coverage.Pixels.size(); ++i) {
        const std::uint8_t pixel = coverage.Pixels[i];
        if (pixel == 0) continue;
        const float depth = static_cast<float>(pixel) / 255 - 0.5f;
        toShape[i] = depth < 0 ? depth * depth : 0;
        // A pixel of 204 has depth 0.3 and seeds 0.09 here and 0 in the other map. Full pixels get
        // their distance from the sweep.
        toOutside[i] = pixel == 255 ? Far : depth > 0 ? depth * depth : 0;
    }
    DistanceSweep sweep(width, height);
    sweep.Run(toShape);
    sweep.Run(toOutside);

    GrayBitmap field{coverage.Width / 2, coverage.Height / 2, {}};
    field.Pixels.reserve(width * height / 4);
    const auto depthAt = [&](std::size_t i) { return std::sqrt(toOutside[i]) - std::sqrt(toShape[i]); };
    for (std::size_t y = 0; y < height; y += 2) {
        for (std::size_t i = y * width; i < (y + 1) * width; i += 2) {
            // Dividing by 4 averages the block, and by 2 more turns source pixels into result
            // pixels.
            const float depth = (depthAt(i) + depthAt(i + 1) + depthAt(i + width) + depthAt(i + width + 1)) / 8;
            const float value = std::clamp(0.5f + depth / (2 * spread), 0.f, 1.f);
            field.Pixels.push_back(static_cast<std::uint8_t>(std::lround(value * 255)));
        }
    }
    return field;
}

}  // namespace engine
