/*
 * Collects pictures of the display in memory and writes them out when the recording ends. OnUpdate
 * switches between Start and Save on the space bar and, in between, starts a routine for each
 * frame that is due. Start checks the name and clears the old folder; Save crops the pictures if
 * asked, numbers them and opens the folder.
 */
#include "ui/developer/screen_capture.h"

#include "engine/application.h"
#include "engine/canvas/canvas.h"
#include "engine/core/register.h"
#include "engine/platform/input.h"
#include "engine/platform/url_opener.h"
#include "engine/render/display.h"

namespace ui {
namespace {

using engine::Picture;
using engine::Vector2Int;

// An empty name or "." would lead to the data folder itself and ".." to its parent, which Start
// would then delete. The explicit length 3 keeps the null character in the list of forbidden ones.
bool IsPlainName(std::string_view name) {
    constexpr std::string_view Forbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(Forbidden) == std::string_view::npos;
}

/// The box around the pixels whose alpha is above the threshold; nothing when there are none.
std::optional<Picture> Cropped(const Picture& picture, float threshold) {
    // Both corners start beyond the opposite end, so the first pixel kept sets them, and a max
    // still at -1 means that none was.
    Vector2Int min(picture.Width(), picture.Height()), max(-1);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // A threshold of 0 keeps every pixel that is not fully transparent; 0.5 gives 127.5
            // and keeps alphas from 128 up.
            if (static_cast<float>(picture.At(x, y).A) <= threshold * 255.f) continue;
            min = glm::min(min, {x, y});
            max = glm::max(max, {x, y});
        }
    }
    if (max.x < 0) return std::nullopt;

    // Both corners are inclusive: columns 3 to 5 make a width of 3.
    Picture cropped(max.x - min.x + 1, max.y - min.y + 1);
    engine::PackedColor* next = cropped.Data();
    for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x; ++x) *next++ = picture.At(x, y);
    }
    return cropped;
}

}  // namespace

ENGINE_REGISTER(ScreenCapture)

void ScreenCapture::OnUpdate() {
    if (engine::Input::KeyReleased(engine::Key::Space)) _isCapturing ? Save() : Start();
    // The counter advances only while recording. An interval of 3 takes the frames numbered 0, 3,
    // 6 and so on, and anything below 1 counts as 1, which avoids a remainder by zero.
    if (_isCapturing && _frameNumber++ % std::max(_captureEveryNthFrame, 1) == 0) StartRoutine(CaptureAtFrameEnd());
}

void ScreenCapture::Start() {
    // The folder is about to be deleted, and the player's files lie beside it.
    _directoryPath = engine::Platform::DataPath() / _fileName;
    if (!IsPlainName(_fileName) || (exists(_directoryPath) && !is_directory(_directoryPath))) {
        return engine::LogError("\"{}\" cannot be the name of a recording", _fileName);
    }
    remove_all(_directoryPath);
    _isCapturing = true;
}

Task<> ScreenCapture::CaptureAtFrameEnd() {
    co_await engine::EndOfFrame();
    engine::Canvas::LayOutAll();
    _frames.push_back(engine::Application::Display().Capture(engine::Backdrop::SeeThrough));
}

void ScreenCapture::Save() {
    _isCapturing = false;
    std::vector<Picture> frames = std::exchange(_frames, {});
    create_directories(_directoryPath);
    int written = 0;
    for (Picture& frame : frames) {
        const std::optional<Picture> kept = _cropTransparent ? Cropped(frame, _cropAlphaThreshold) : std::move(frame);
        // A frame with nothing left after cropping is skipped without using up a number, so the
        // files run on without gaps: shot00.png, shot01.png.
        if (kept) kept->SavePng(_directoryPath / fmt::format("{}{:02}.png", _fileName, written++));
    }
    engine::Platform::Browser().OpenFolder(_directoryPath);
}

void ScreenshotterTransparent::TakeTransparentScreenshot(const engine::Camera& cam, int width, int height,
                                                         const std::filesystem::path& savePath) {
    engine::Application::Display().Capture(cam, {width, height}).SavePng(savePath);
}

}  // namespace ui
