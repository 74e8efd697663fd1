/*
 * Works out a scale from the screen's size against the reference, then lowers it in the fitting
 * modes until the layout fits. The public overload takes the layout's size, the private one the
 * screen's.
 */
#include "ui/layout/ui_scaler.h"

#include "engine/platform/screen.h"

namespace ui {

using engine::Screen;

float UIScaler::UIScale(float width, float height, UIScaleModes uiScaleMode, bool ignoreScaleBounds) {
    const engine::Vector2 screen = Screen::Size();
    const float base = UIScale(screen.x, screen.y, ignoreScaleBounds);
    const bool fitsWidth = uiScaleMode == UIScaleModes::ScaleAsUIAndFitToScreen;
    if (!fitsWidth && uiScaleMode != UIScaleModes::ScaleAsUIAndFitVerticalToScreen) return base;

    // Without bounds only the layout's own size limits the scale, so it may exceed the base.
    float scale = ignoreScaleBounds ? std::numeric_limits<float>::max() : base;
    if (height > 0.f) scale = std::min(scale, screen.y / height);
    if (width > 0.f && fitsWidth) scale = std::min(scale, screen.x / width);
    return scale;
}

float UIScaler::UIScale(float width, float height, bool ignoreScaleBounds) {
    constexpr float FineDpi = 300.f;
    // Sorting the sides makes the result the same for a tall and a wide screen.
    const auto [shorter, longer] = std::minmax(width, height);
    const float scale = std::min(shorter / ReferenceScreenWidth, longer / ReferenceScreenHeight);
    if (ignoreScaleBounds) return scale;
    if (scale >= 1.f) return 1.f;
    // On a coarse screen 0.8 becomes 0.75 and 0.6 becomes 0.5; from 0.5 down the scale stays as it
    // is.
    if (scale > 0.5f && Screen::Dpi() < FineDpi) return scale >= 0.75f ? 0.75f : 0.5f;
    return scale;
}

}  // namespace ui
