/*
 * Reports the device's orientation, id, screen size and class, and gives platforms their names.
 * The static queries read the engine's current values, while CheckOrientation compares those with
 * the ones recorded last and publishes an event when they differ.
 */
#include "frame/services/device_helper.h"

#include "engine/core/register.h"
#include "engine/platform/device_info.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "frame/configs/constants.h"
#include "frame/events/common_events.h"
#include "ui/localization/language.h"

namespace helpers {

using engine::Screen;

ENGINE_REGISTER(DeviceHelper, "Helpers.DeviceHelper")

MobileOrientation DeviceHelper::Orientation() {
    // A square view counts as landscape.
    return Screen::Width() >= Screen::Height() ? MobileOrientation::Landscape : MobileOrientation::Portrait;
}

std::string DeviceHelper::GetDeviceId() {
    return engine::Platform::Device().Id;
}

bool DeviceHelper::IsTabletDevice() {
    constexpr float MinLongSide = 800;
    constexpr float MaxAspect = 1.7582417f;  // just under 16:9
    constexpr float MinInches = 7;
    const engine::Vector2 size = Screen::Size();
    // Sorting the sides makes the result independent of how the device is held. minmax returns
    // references, so size has to stay a named local.
    const auto [shorter, longer] = std::minmax(size.x, size.y);
    // 2048x1536 at 264 dpi has an aspect of 1.33 and about 9.7 inches, so it is a tablet.
    // 1920x1080 fails at any density with its aspect of 1.78.
    return longer >= MinLongSide && longer / shorter <= MaxAspect && GetScreenDiagonalInches() >= MinInches;
}

float DeviceHelper::GetScreenDiagonalInches() {
    // The 0 for an unknown density also makes IsTabletDevice answer false.
    return Screen::Dpi() == 0 ? 0 : engine::Length(Screen::Size() / Screen::Dpi());
}

void DeviceHelper::CheckOrientation() {
    // The device orientation is compared too, so a turn that leaves the view's size alone is
    // noticed.
    if (_width == Screen::Width() && _height == Screen::Height() && _orientation == Screen::Orientation()) return;
    // Has to be read before the width is overwritten; 0 marks the first look.
    const bool wasKnown = _width > 0;
    _width = Screen::Width();
    _height = Screen::Height();
    _orientation = Screen::Orientation();
    if (wasKnown) events::GlobalEventManager::Publish(events::OrientationChangedEvent{Orientation()});
}

std::string_view RuntimePlatformExtensions::ToNormalizedString(engine::RuntimePlatform self) {
    using enum engine::RuntimePlatform;
    switch (self) {
        case MacEditor:
        case WindowsEditor:
            return "Editor";
        case MacPlayer:
            return "MacOS";
        case WindowsPlayer:
            return "Windows";
        case IPhonePlayer:
            return "iOS";
        case Android:
            return "Android";
        default:
            throw std::out_of_range("The platform has no name: self");
    }
}

bool PlatformSpecificFactoryHelper::IsFbPlatform() {
    return configs::Constants::GetCurrentPlatformType() == "fb";
}

localization::Language LanguageUtils::GetSystemLanguage() {
    return localization::Language::EN;
}

}  // namespace helpers
