#pragma once

#include "frame/prelude.h"

namespace engine {
class Image;
class Label;
class Slider;
}  // namespace engine

namespace ui {

/// Shows a share from 0 to 1, at once or easing toward it, and optionally as a percentage.
class ProgressBarBase : public Component {
public:
    void Initialize(bool lerp) { _doLerp = lerp; }
    void SetProgress(float val);
    /// Despite its name, true when the bar is at rest on its target.
    bool IsLerpingNow() const;
    /// Near enough to the target to go on.
    bool LerpComplete() const;

    void OnUpdate() override;

private:
    virtual float Shown() const = 0;
    virtual void SetShown(float value) = 0;
    void Show(float value);

    Ref<engine::Label> _progressText;
    bool _doLerp = false;
    float _targetValue = 0.f;
    ENGINE_FIELDS(ProgressBarBase, Component, _progressText, _doLerp)
};

/// A bar that reveals part of an image.
class ProgressBarFilled final : public ProgressBarBase {
    float Shown() const override;
    void SetShown(float value) override;

    Ref<engine::Image> _progressFill;
    ENGINE_FIELDS(ProgressBarFilled, ProgressBarBase, _progressFill)
};

/// A bar that stretches the fill of a slider.
class ProgressBarSliced final : public ProgressBarBase {
    float Shown() const override;
    void SetShown(float value) override;

    Ref<engine::Slider> _progressFill;
    ENGINE_FIELDS(ProgressBarSliced, ProgressBarBase, _progressFill)
};

}  // namespace ui
