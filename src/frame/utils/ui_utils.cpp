/*
 * Converts between world, screen and interface coordinates, and runs the interface's timed
 * effects: fades, sprite loading, clip playback and typed text. The interface camera is kept in a
 * service, and SetUiCamera must have stored it before a point is converted to interface space.
 * Those conversions reach screen pixels first and go from there through that camera. The effects
 * return tweens or tasks, but a clip is started and a sprite load requested during the call
 * itself, not when the result is awaited.
 */
#include "frame/utils/ui_utils.h"

#include "engine/animation/state_graph.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/pointer_router.h"
#include "engine/canvas/ui_group.h"
#include "engine/core/services.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/tasks/waits.h"
#include "frame/configs/constants.h"
#include "frame/engine/asset_helper.h"
#include "frame/utils/collection_extensions.h"
#include "frame/utils/scene_object_extensions.h"
#include "frame/utils/time_helper.h"

namespace utils {

using engine::Callback;
using engine::Camera;
using engine::Ref;
using engine::Screen;
using engine::Task;
using engine::TaskScope;
using engine::Tween;
using engine::UiGroup;
using engine::Vector2;
using engine::Vector3;
using helpers::AssetHelper;

namespace {

struct InterfaceView {
    Ref<engine::Camera> Camera;
};

Vector3 ScreenToInterface(Vector3 screenPoint) {
    // The converted depth is replaced by a fixed one, so all results share the same z.
    return engine::ToVector3(engine::ToVector2(UIUtils::UiCamera()->ScreenToWorld(screenPoint)),
                             configs::Constants::UiCameraDistance);
}

Tween Fade(const Ref<UiGroup>& group, float alpha, float duration) {
    return engine::TweenValue(group, &UiGroup::Alpha, &UiGroup::SetAlpha, alpha, duration);
}

Task<> ShowWhenLoaded(TaskScope, Ref<engine::Image> image, Task<std::shared_ptr<engine::Sprite>> load,
                      Callback<> onComplete) {
    const std::shared_ptr<engine::Sprite> sprite = co_await load;
    // The image may be destroyed while the sprite loads, so it is tested after the wait. Throwing
    // here also keeps onComplete from running.
    if (!image) throw engine::Cancelled();
    image->SetSprite(sprite);
    onComplete();
}

Task<> WaitForClip(TaskScope, float length) {
    co_await engine::Delay(length);
}

/// The text in the pieces in which it is typed: whole characters, each with the tags that stand before it.
std::vector<std::string> Keystrokes(std::string_view text, bool richText) {
    std::vector<std::string> keystrokes;
    while (!text.empty()) {
        size_t end = 0;
        // Tags join the character behind them, so none is typed halfway: "<b>Hi</b>" gives "<b>H",
        // "i" and "</b>". A '<' with no '>' after it is an ordinary character.
        while (richText && end < text.size() && text[end] == '<' && text.find('>', end) != std::string_view::npos) {
            end = text.find('>', end) + 1;
        }
        // Takes one byte and the UTF-8 continuation bytes (10xxxxxx) that follow it.
        do {
            ++end;
        } while (end < text.size() && (text[end] & 0xC0) == 0x80);
        keystrokes.emplace_back(text.substr(0, end));
        // Uses the stored length because, after trailing tags, `end` lies one past the text;
        // substr clamps that, but remove_prefix does not.
        text.remove_prefix(keystrokes.back().size());
    }
    return keystrokes;
}

}  // namespace

Ref<Camera> UIUtils::UiCamera() {
    return engine::Service<InterfaceView>().Camera;
}

void UIUtils::SetUiCamera(Ref<Camera> camera) {
    engine::Service<InterfaceView>().Camera = camera;
}

void UIUtils::SetThresholdTweakOn(bool on) {
    const auto diagonal = static_cast<float>(GetScreenDiagonalInPixels());
    // When on, the threshold grows with the screen diagonal and is rounded up; when off, it is a
    // fixed 10 pixels.
    SetGlobalPixelDragThreshold(on ? engine::CeilToInt(diagonal * configs::Constants::ZorpDragThreshold) : 10);
}

void UIUtils::SetGlobalPixelDragThreshold(int value) {
    const auto node = SceneObjectUtils::Find("EventSystem");
    // Without the object or its router, nothing changes and nothing is reported, so call this once
    // both exist.
    if (const auto router = node ? node->Get<engine::PointerRouter>() : nullptr) router->SetDragThreshold(value);
}

std::int64_t UIUtils::GetScreenDiagonalInPixels() {
    // The fraction is cut off: 1920 by 1080 gives 2202.
    return engine::TruncateToLong(std::hypot(Screen::Width(), Screen::Height()));
}

Vector3 UIUtils::WorldToUIPosition(Vector3 worldPoint, Ref<Camera> camera) {
    // The main camera is the first fallback, the interface camera the second. The choice affects
    // only the way to the screen; the way back uses the interface camera regardless.
    if (!camera) camera = Camera::Main();
    if (!camera) camera = UiCamera();
    return ScreenToInterface(camera->WorldToScreen(worldPoint));
}

// Unlike WorldToUIPosition, this has no fallback and needs a main camera.
Vector2 UIUtils::WorldToViewportPosition(Vector3 worldPoint) {
    // Every camera fills the screen, so all share one viewport.
    return engine::ToVector2(Camera::Main()->WorldToViewport(worldPoint));
}

Vector3 UIUtils::GetUIPositionPercent(float xPerc, float yPerc) {
    // The arguments are fractions, not percentages: 0.5 and 0.5 give the middle of the screen.
    return ScreenToInterface(engine::ToVector3(Screen::Size() * Vector2(xPerc, yPerc)));
}

Vector2 UIUtils::GetCanvasPositionPercent(const engine::Canvas& canvas, float xPerc, float yPerc) {
    // Measured from the centre and divided by the canvas scale: 0.75 across 1000 pixels at scale 2
    // gives 0.25 * 1000 / 2 = 125.
    return (Vector2(xPerc, yPerc) - 0.5f) * Screen::Size() / canvas.Root().ScaleFactor();
}

engine::Color UIUtils::Int2Color(int packed) {
    // The shift binds before the mask: 0xFF8000 gives red 1, green 128/255 and blue 0. Bits above
    // the lowest 24 are ignored.
    const auto channel = [packed](int shift) { return static_cast<float>(packed >> shift & 0xFF) / 255.f; };
    return {channel(16), channel(8), channel(0), 1.f};
}

std::string UIUtils::SecondsDurationToFormatMinSec(std::int64_t seconds) {
    return helpers::TimeHelper::SecondsToDurationTimerMinSec(seconds);
}

std::string UIUtils::SecondsDurationToFormatTotalHourMinSec(std::int64_t seconds) {
    return helpers::TimeHelper::SecondsToDurationTime(seconds);
}

engine::Rect UIUtils::GetSubstringWorldRect(engine::Label& label, std::string_view substring) {
    const size_t start = label.Text().find(substring);
    const auto& glyphs = label.Layout().Glyphs;
    // Both searches need the glyphs in ascending order of Offset.
    const auto first = std::ranges::lower_bound(glyphs, start, {}, &engine::PlacedGlyph::Offset);
    const auto end = std::ranges::lower_bound(glyphs, start + substring.size(), {}, &engine::PlacedGlyph::Offset);
    // Also catches a failed find, where npos puts `first` at the end of the glyphs. An empty
    // substring is refused too.
    if (first >= end) throw std::invalid_argument("The text does not contain the specified substring");
    const auto inWorld = [&](Vector2 point) {
        return engine::ToVector2(label.Node().TransformPoint(engine::ToVector3(point)));
    };
    return engine::Rect::FromCorners(inWorld(first->Cell.Min()), inWorld(std::prev(end)->Cell.Max()));
}

Tween UIUtils::TweenHideOverlayElement(int counter, const Ref<UiGroup>& container, const Tween& running,
                                       float duration) {
    // At any other count the caller gets an empty tween, and the running one is left alone.
    if (counter != 1 || !container) return {};
    running.Complete();
    return Fade(container, 0, duration).Eased(engine::Ease::InQuad);
}

Tween UIUtils::TweenShowOverlayElement(int counter, const Ref<UiGroup>& container, const Tween& running,
                                       float duration) {
    if (counter != 0 || !container) return {};
    // Must come before Alpha is read, so that the test below does not judge a fade still under
    // way.
    running.Complete();
    return container->Alpha() < 1 ? Fade(container, 1, duration) : Tween();
}

Task<> UIUtils::SetSprite(Ref<engine::Image> image, std::string key, engine::CancellationToken token,
                          Callback<> onComplete) {
    // The token goes to the load alone, while the wait gets the scope that is active at this call.
    return ShowWhenLoaded(TaskScope::Active(), image,
                          AssetHelper::LoadAssetAsync<engine::Sprite>(std::move(key), std::move(token)),
                          std::move(onComplete));
}

Task<> UIUtils::SetSprite(Ref<engine::Image> image, engine::AssetKey reference, Callback<> onComplete) {
    return ShowWhenLoaded(TaskScope::Active(), image,
                          AssetHelper::LoadAssetAsyncByRef<engine::Sprite>(std::move(reference)),
                          std::move(onComplete));
}

void UIExtensions::SetAlpha(engine::Graphic& graphic, float alpha) {
    graphic.SetAlpha(alpha);
}

Task<> UIAnimationUtils::PlayClipAsync(Ref<engine::StateGraph> animator, std::string animationName) {
    const auto* clip = animator->Animations().FindClip(animationName);
    if (!clip) {
        // A missing clip is logged, not thrown, and the caller gets an empty task.
        engine::LogError("Animator {} : clip not found: {}", animator->Node().Name(), animationName);
        return {};
    }
    animator->Play(animationName);
    return WaitForClip(animator->Scope(), clip->Length);
}

Tween TextTweenExtensions::TweenText(engine::Label& label, std::string_view endText, float duration, bool richText,
                                     std::string_view scrambleCharacters) {
    const auto from = Keystrokes(label.Text(), richText);
    const auto to = Keystrokes(endText, richText);
    const auto scramble = Keystrokes(scrambleCharacters, false);
    // The label is captured by reference and must outlive the tween. The pieces are copied, so the
    // views passed in may end with the call.
    return engine::TweenProgress(label, duration, [=, &label](float progress) {
        const auto countAt = [progress](size_t first, size_t last) {
            return static_cast<size_t>(
                engine::RoundToInt(engine::Lerp(static_cast<float>(first), static_cast<float>(last), progress)));
        };
        const size_t typed = countAt(0, to.size());
        std::string text;
        for (size_t i = 0; i < typed; ++i) text += to[i];
        if (scramble.empty()) {
            // The old text's tail stays while the length moves toward the new one: from "abcd" to
            // "XY" at half progress, 1 piece is typed and the length is 3, giving "Xbc". The min
            // keeps the index inside the old text when the new one is longer.
            for (size_t i = typed; i < std::min(from.size(), countAt(from.size(), to.size())); ++i) text += from[i];
        } else {
            // The rest is drawn anew at each step, so the text has its final number of pieces from
            // the start.
            for (size_t i = typed; i < to.size(); ++i) text += ListExtensions::GetRandomItem(scramble);
        }
        label.SetText(std::move(text));
    });
}

}  // namespace utils
