#pragma once

#include <optional>

#include "frame/prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace core {

/// A ring in the world that shows a whole number between two bounds. It can turn green as it fills and red as it
/// drains.
class CircleProgressBar final : public Component {
public:
    /// Which property the ring's shader reads: the degrees left open ("_Arc2"), or the share filled ("_Frac").
    enum class ShaderType { Legacy, CircleProgressBar };
    ENGINE_NESTED_ENUM(ShaderType, Legacy, CircleProgressBar)

    void SetProgress(int progress) { SetProgress(progress, false); }
    /// Glides to the value. Without `force`, the value that is shown already changes nothing.
    void SetProgress(int progress, bool force);
    /// The share that is shown now.
    float Fraction() const { return _progress; }

    int Min() const { return _min; }
    int Max() const { return _max; }
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);

    void OnEnabled() override { Redraw(0); }
    void OnDisabled() override { _glide.reset(); }
    void OnUpdate() override;

private:
    struct Glide {
        float From = 0.f;
        float To = 0.f;
        float Elapsed = 0.f;
    };

    void Set(float fraction);
    void Redraw(int direction);

    ShaderType _shaderType = ShaderType::Legacy;
    Ref<engine::SpriteRenderer> _progressBar;
    Ref<engine::SpriteRenderer> _highlight;
    bool _setupColors = true;
    int _min = 0;
    int _max = 100;
    float _animationDuration = 0.5f;  // 0 suits a value that is set in every frame
    float _progress = 0.f;
    float _alpha = 1.f;
    std::optional<Glide> _glide;
    ENGINE_FIELDS(CircleProgressBar, Component, _shaderType, _progressBar, _highlight, _setupColors, _min, _max,
                  _animationDuration, _progress, _alpha)
};

}  // namespace core
