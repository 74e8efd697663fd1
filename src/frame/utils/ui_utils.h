#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "frame/utils/cases_util.h"

namespace engine {
class Camera;
class Canvas;
class Graphic;
class Image;
class Label;
class StateGraph;
class UiGroup;
}  // namespace engine

namespace utils {

/// Conversions between the world, the screen and the interface, and small services for screens.
struct UIUtils final {
    /// The camera that draws the screens. The screen manager sets it.
    static engine::Ref<engine::Camera> UiCamera();
    static void SetUiCamera(engine::Ref<engine::Camera> camera);

    /// On, a press becomes a drag after a hundredth of the screen's diagonal; off, after 10 pixels.
    static void SetThresholdTweakOn(bool on);
    static void SetGlobalPixelDragThreshold(int value);
    static std::int64_t GetScreenDiagonalInPixels();

    /// The point of the interface that covers a world point, as seen by the camera or else by the main one.
    static engine::Vector3 WorldToUIPosition(engine::Vector3 worldPoint, engine::Ref<engine::Camera> camera = {});
    static engine::Vector2 WorldToViewportPosition(engine::Vector3 worldPoint);
    /// These three take fractions of the screen, from its bottom left corner.
    static engine::Vector3 GetUIPositionPercent(float xPerc, float yPerc);
    static engine::Vector3 ScreenPercentToWorldPosition(float xPerc, float yPerc) {
        return GetUIPositionPercent(xPerc, yPerc);
    }
    static engine::Vector2 GetCanvasPositionPercent(const engine::Canvas& canvas, float xPerc, float yPerc);

    /// From 0xRRGGBB.
    static engine::Color Int2Color(int packed);
    /// "02:05"; the hours are dropped.
    static std::string SecondsDurationToFormatMinSec(std::int64_t seconds);
    /// "25:01:01".
    static std::string SecondsDurationToFormatTotalHourMinSec(std::int64_t seconds);
    static std::string GetForm(int value, const std::string& form1, const std::string& form2,
                               const std::string& form3) {
        return CasesUtil::GetForm(value, form1, form2, form3);
    }
    /// Where the first occurrence of the substring is drawn. Throws when the label does not show it.
    static engine::Rect GetSubstringWorldRect(engine::Label& label, std::string_view substring);

    /// For an overlay that counts who hides it: it fades out for the first (a count of 1) and back in after the last
    /// (a count of 0). Both finish the running fade first, and give the new one if there is one.
    static engine::Tween TweenHideOverlayElement(int counter, const engine::Ref<engine::UiGroup>& container,
                                                 const engine::Tween& running, float duration);
    static engine::Tween TweenShowOverlayElement(int counter, const engine::Ref<engine::UiGroup>& container,
                                                 const engine::Tween& running, float duration);

    /// A failed or cancelled load fails the task and leaves the image and the callback alone.
    static engine::Task<> SetSprite(engine::Ref<engine::Image> image, std::string key,
                                    engine::CancellationToken token = {}, engine::Callback<> onComplete = {});
    /// Ends cancelled when the image is gone.
    static engine::Task<> SetSprite(engine::Ref<engine::Image> image, engine::AssetKey reference,
                                    engine::Callback<> onComplete = {});
};

struct UIExtensions final {
    static void SetAlpha(engine::Graphic& graphic, float alpha);
};

struct UIAnimationUtils final {
    /// Enters the state of that name and ends after the length of its clip, in game time. A missing clip is logged and
    /// ends the task at once.
    static engine::Task<> PlayClipAsync(engine::Ref<engine::StateGraph> animator, std::string animationName);
};

struct TextTweenExtensions final {
    /// Types `endText` over the label's text. With `richText` a tag appears whole; with `scrambleCharacters` the part
    /// not yet typed flickers through those.
    static engine::Tween TweenText(engine::Label& label, std::string_view endText, float duration, bool richText = true,
                                   std::string_view scrambleCharacters = {});
};

}  // namespace utils
