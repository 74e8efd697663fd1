#pragma once

namespace ui {

enum class UIScaleModes : int { None, ScaleAsUI, ScaleAsUIAndFitVerticalToScreen, ScaleAsUIAndFitToScreen };

/// How much to scale a layout that was drawn in pixels for the reference screen.
class UIScaler final {
public:
    static constexpr int ReferenceScreenWidth = 1280;
    static constexpr int ReferenceScreenHeight = 1920;

    /// `width` and `height` are the layout's own. Within the scale bounds it is never enlarged, and on a coarse screen
    /// it shrinks in steps, which keeps it crisp.
    static float UIScale(float width, float height, UIScaleModes uiScaleMode, bool ignoreScaleBounds);

private:
    static float UIScale(float width, float height, bool ignoreScaleBounds);
};

}  // namespace ui
