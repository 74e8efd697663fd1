#pragma once

#include <cstdlib>

#include "engine/platform/screen.h"
#include "ui_test.h"

namespace support {

inline constexpr engine::PackedColor Black{0, 0, 0, 255}, Red{255, 0, 0, 255}, Green{0, 255, 0, 255};

/// A black view around the origin, 10 units high, in front of a session with its screens.
class PictureTest : public UiTest {
protected:
    /// With HOLDOUT_SHOTS set, saves what is on the screen in that folder, to be looked at.
    void Keep(std::string_view name) {
        if (const char* folder = std::getenv("HOLDOUT_SHOTS"))
            Screenshot().SavePng(fmt::format("{}/{}.png", folder, name));
    }

    engine::PackedColor PixelAt(Vector2 screenPoint) {
        return Screenshot().At(engine::FloorToInt(screenPoint.x), engine::FloorToInt(screenPoint.y));
    }
    engine::PackedColor ColorAt(Vector2 world) {
        return PixelAt(engine::Screen::Size() / 2.f + world * engine::Screen::Size().y / 10.f);
    }

    Ref<SceneObject> _view =
        Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {"_main": true, "_orthographicSize": 5}}})");
};

}  // namespace support
