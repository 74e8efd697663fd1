#pragma once

#include <string>
#include <string_view>

#include "engine/platform/screen.h"
#include "frame/utils/singleton_component.h"

namespace engine {
enum class RuntimePlatform;
}
namespace localization {
enum class Language : int;
}

namespace helpers {

enum class MobileOrientation : int { Portrait, Landscape };
ENGINE_ENUM(MobileOrientation, Portrait, Landscape)

/// Knows what kind of device this is, and publishes `OrientationChangedEvent` whenever the view changes its size
/// or the device is turned.
class DeviceHelper final : public utils::SingletonComponent<DeviceHelper> {
public:
    /// Starts the watch; the first look only records.
    static void Initialize() { Instance().CheckOrientation(); }

    static MobileOrientation Orientation();
    /// Becomes the user id of a new player.
    static std::string GetDeviceId();
    static bool IsTabletDevice();
    /// 0 when the density is unknown.
    static float GetScreenDiagonalInches();

    void OnUpdate() override { CheckOrientation(); }

private:
    void CheckOrientation();

    engine::DeviceOrientation _orientation = engine::DeviceOrientation::Unknown;
    int _width = 0;
    int _height = 0;
    ENGINE_FIELDS(DeviceHelper, engine::Component)
};

struct RuntimePlatformExtensions final {
    /// The platform's name in analytics. Throws for one that has none.
    static std::string_view ToNormalizedString(engine::RuntimePlatform self);
};

struct PlatformSpecificFactoryHelper final {
    /// Whether this is the "fb" edition, which no desktop or phone build is.
    static bool IsFbPlatform();
};

struct LanguageUtils final {
    /// The language of a new player: English on every device.
    static localization::Language GetSystemLanguage();
};

}  // namespace helpers
