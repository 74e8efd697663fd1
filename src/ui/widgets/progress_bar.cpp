/*
 * Moves a bar to a target share, either at once or a little each frame, and keeps the percentage
 * text in step. The base class holds the target and the easing; the subclasses only read and write
 * the fill, which is also where the current value is kept.
 */
#include "ui/widgets/progress_bar.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/slider.h"
#include "engine/core/register.h"

namespace ui {

ENGINE_REGISTER(ProgressBarBase)
ENGINE_REGISTER(ProgressBarFilled)
ENGINE_REGISTER(ProgressBarSliced)

namespace {

constexpr float EaseRate = 5.f;  // per second for an empty target, and twice that for a full one
constexpr float RestGap = 0.005f;
// A bar at 0.96 heading for 1 is complete by this gap but not yet at rest by RestGap.
constexpr float CompleteGap = 0.05f;

}  // namespace

// With easing on, only the target changes here and OnUpdate does the moving.
void ProgressBarBase::SetProgress(float val) {
    _targetValue = val;
    if (!_doLerp) Show(val);
}

bool ProgressBarBase::IsLerpingNow() const {
    return std::abs(_targetValue - Shown()) < RestGap;
}

bool ProgressBarBase::LerpComplete() const {
    return !_doLerp || std::abs(_targetValue - Shown()) < CompleteGap;
}

void ProgressBarBase::OnUpdate() {
    if (!_doLerp) return;
    // With a frame of 0.02 s and a target of 0.5 the rate is 0.02 * 5 * 1.5 = 0.15, so a bar at
    // 0.2 moves to 0.245. The clamp keeps a long frame from overshooting.
    const float rate = Clock::Delta() * EaseRate * (1 + engine::Clamp01(_targetValue));
    Show(std::lerp(Shown(), _targetValue, engine::Clamp01(rate)));
}

void ProgressBarBase::Show(float value) {
    SetShown(value);
    // Read back from the fill, so the text matches what the bar took.
    if (_progressText) _progressText->SetText(fmt::format("{}%", engine::RoundToInt(Shown() * 100)));
}

float ProgressBarFilled::Shown() const {
    return _progressFill->FillAmount();
}

void ProgressBarFilled::SetShown(float value) {
    _progressFill->SetFillAmount(value);
}

float ProgressBarSliced::Shown() const {
    return _progressFill->Value();
}

void ProgressBarSliced::SetShown(float value) {
    _progressFill->SetValue(value);
}

}  // namespace ui
