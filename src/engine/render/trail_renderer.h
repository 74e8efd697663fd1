#pragma once

#include <vector>

#include "engine/render/ribbon_renderer.h"

namespace engine {

/// A band that starts at the node and runs back along where it has been for the last `_time` seconds.
class TrailRenderer final : public RibbonRenderer {
public:
    /// Forgets the way so far, so that a jump leaves no streak.
    void Clear();
    /// While off, what is there fades and nothing is added.
    void SetEmitting(bool emitting) { _emitting = emitting; }

    void OnLateUpdate() override;
    void OnDisabled() override;

private:
    std::span<const Vector3> WorldPoints() const override { return _points; }
    void Follow(double now);
    void ShortenTo(double oldest);

    float _time = 0.25f;
    float _minSpacing = 0.1f;
    bool _emitting = true;
    std::vector<Vector3> _points;  // newest first
    std::vector<double> _times;
    ENGINE_FIELDS(TrailRenderer, RibbonRenderer, _time, _minSpacing, _emitting)
};

}  // namespace engine
