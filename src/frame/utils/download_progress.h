#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "frame/utils/value_helper.h"

namespace helpers {

/// Turns the fractions that a download reports into byte counts, and passes on only those that differ.
class DownloadProgress final {
public:
    using Listener = engine::Function<void(std::int64_t done, std::int64_t total)>;

    DownloadProgress(std::int64_t totalBytes, Listener listener)
        : _totalBytes(totalBytes), _listener(std::move(listener)) {}

    void Report(float fraction) {
        if (_last && !ValueHelper::TrySet(*_last, fraction)) return;
        _last = fraction;
        _listener(engine::TruncateToLong(std::nearbyint(double{fraction} * static_cast<double>(_totalBytes))),
                  _totalBytes);
    }

private:
    std::int64_t _totalBytes;
    Listener _listener;
    std::optional<float> _last;
};

}  // namespace helpers
