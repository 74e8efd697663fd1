#pragma once

#include <filesystem>

#include "engine/render/picture.h"
#include "frame/prelude.h"

namespace engine {
class Camera;
}

namespace ui {

/// Records frames between two strokes of the space bar, as numbered pictures in a folder of the data folder. A new
/// recording replaces the last one of its name. Behind a camera with a see-through background they are see-through.
class ScreenCapture final : public Component {
public:
    void OnUpdate() override;

private:
    void Start();
    Task<> CaptureAtFrameEnd();
    void Save();

    std::string _fileName = "shot";  // of the folder and its pictures
    int _captureEveryNthFrame = 1;
    bool _cropTransparent = true;
    float _cropAlphaThreshold = 0.f;

    bool _isCapturing = false;
    int _frameNumber = 0;
    std::vector<engine::Picture> _frames;
    std::filesystem::path _directoryPath;
    ENGINE_FIELDS(ScreenCapture, Component, _fileName, _captureEveryNthFrame, _cropTransparent, _cropAlphaThreshold)
};

struct ScreenshotterTransparent final {
    /// Writes what the camera sees, without its background, as a PNG file.
    static void TakeTransparentScreenshot(const engine::Camera& cam, int width, int height,
                                          const std::filesystem::path& savePath);
};

}  // namespace ui
