#include "engine/render/trail_renderer.h"

#include "engine/core/clock.h"
#include "engine/core/register.h"
#include "engine/scene/scene_object.h"

namespace engine {

ENGINE_REGISTER(TrailRenderer)

void TrailRenderer::Clear() {
    _points.clear();
    _times.clear();
}

void TrailRenderer::OnLateUpdate() {
    if (_emitting) Follow(Clock::PreciseNow());
    ShortenTo(Clock::PreciseNow() - _time);
}

void TrailRenderer::OnDisabled() {
    RibbonRenderer::OnDisabled();
    Clear();
}

/// The head moves with the node, and is left behind once it is far enough from the point before it.
void TrailRenderer::Follow(double now) {
    const Vector3 position = Node().Position();
    const bool moved = _points.empty() || _points.front() != position;
    if (moved && (_points.size() < 2 || Length(_points[0] - _points[1]) >= _minSpacing)) {
        _points.insert(_points.begin(), position);
        _times.insert(_times.begin(), now);
    } else if (moved || _points.size() == 1) {
        _points.front() = position;
        _times.front() = now;
    }
}

/// The tail slides along its last stretch, so that the trail shrinks smoothly.
void TrailRenderer::ShortenTo(double oldest) {
    if (!_times.empty() && _times.front() <= oldest) Clear();
    while (_times.size() > 1 && _times.back() < oldest) {
        const std::size_t last = _times.size() - 1;
        if (_times[last - 1] > oldest) {
            const auto share = static_cast<float>((oldest - _times[last]) / (_times[last - 1] - _times[last]));
            _points[last] = Lerp(_points[last], _points[last - 1], share);
            _times[last] = oldest;
        } else {
            _points.pop_back();
            _times.pop_back();
        }
    }
}

}  // namespace engine
