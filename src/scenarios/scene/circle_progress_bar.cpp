/*
 * Turns a whole number into a share of the range between the bounds and moves the shown share
 * towards it over several frames. SetProgress starts the glide, OnUpdate advances it, and Set
 * stores and draws each step, with the colour following the direction of movement. A ring that is
 * not active takes the new share at once.
 */
#include "scenarios/scene/circle_progress_bar.h"

#include "engine/core/register.h"
#include "engine/render/sprite_renderer.h"
#include "frame/utils/math_utils.h"

namespace core {

ENGINE_REGISTER(CircleProgressBar)
// Spelled out, as ENGINE_OPERATION cannot choose between overloads.
constexpr void (CircleProgressBar::*SetProgressByValue)(int) = &CircleProgressBar::SetProgress;
ENGINE_AT_START =
    engine::detail::RegisterOperation<CircleProgressBar, SetProgressByValue>("SetProgress", SetProgressByValue);

void CircleProgressBar::SetProgress(int progress, bool force) {
    // With bounds of 0 and 100, a value of 25 gives 0.25. Equal bounds give 0, which avoids a
    // division by zero.
    const float fraction = _max == _min ? 0.f : static_cast<float>(progress - _min) / static_cast<float>(_max - _min);
    if (!force && engine::Approximately(fraction, _progress)) return;
    if (!IsActiveAndEnabled()) return Set(fraction);
    _glide = Glide{.From = _progress, .To = fraction};
    // Makes the first step within this call; with a duration of 0 that step already sets the
    // target.
    OnUpdate();
}

void CircleProgressBar::OnUpdate() {
    if (!_glide) return;
    if (_glide->Elapsed >= _animationDuration) return Set(std::exchange(_glide, std::nullopt)->To);
    _glide->Elapsed += Clock::Delta();
    Set(engine::Lerp(_glide->From, _glide->To, utils::MathUtils::SmoothStep(0.f, _animationDuration, _glide->Elapsed)));
}

void CircleProgressBar::SetAlpha(float alpha) {
    if (alpha == _alpha) return;
    _alpha = alpha;
    if (_progressBar) _progressBar->SetColor(_progressBar->Color().WithAlpha(alpha));
}

void CircleProgressBar::Set(float fraction) {
    const bool isAtAnEnd = fraction <= 0.f || fraction >= 1.f;
    // Has to be worked out before `_progress` is overwritten. Going from 0.2 to 0.3 gives 1 - 0 =
    // 1, the reverse gives -1, and an unchanged share gives 0. A full or empty ring counts as
    // still.
    const int direction = isAtAnEnd ? 0 : (fraction > _progress) - (fraction < _progress);
    _progress = fraction;
    Redraw(direction);
}

void CircleProgressBar::Redraw(int direction) {
    if (_setupColors) {
        const Color color = direction < 0 ? Color{1, 0, 0} : direction > 0 ? Color{0, 1, 0} : Color::White;
        if (_progressBar) _progressBar->SetColor(color.WithAlpha(_alpha * 0.6f));
        if (_highlight) {
            _highlight->SetColor(engine::Lerp(Color::White, color, 0.25f).WithAlpha((_alpha * 0.25f + 0.75f) * 0.4f));
        }
    }
    if (!_progressBar) return;

    static const engine::PropertyId Arc2Id("_Arc2"), FracId("_Frac");
    const float fraction = engine::Clamp01(_progress);
    if (_shaderType == ShaderType::Legacy) {
        // The legacy shader wants the open part, so a share of 0.25 gives 360 - 90 = 270 degrees.
        _progressBar->Properties().SetFloat(Arc2Id, 360.f - 360.f * fraction);
    } else {
        _progressBar->Properties().SetFloat(FracId, fraction);
    }
}

}  // namespace core
