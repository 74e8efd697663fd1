/*
 * Checks how DeviceHelper classifies screens, reports orientation changes and replaces its
 * singleton. The tests feed it made-up screen metrics and step frames so that it can notice them.
 */
#include "frame/services/device_helper.h"

#include "engine/platform/screen.h"
#include "frame/events/common_events.h"
#include "support/engine_test.h"

namespace helpers {
namespace {

using Device = support::EngineTest;

TEST_F(Device, ATabletIsLargeAndNotWide) {
    // The first row is about 22 inches across but 16:9, the second 9.7 inches and 4:3, the third
    // only 4.7 inches. The fourth is 4:3 and about 20 inches at its low density, yet still
    // refused, so inches and shape alone do not decide. A density of zero must give false.
    const std::pair<engine::Screen::Metrics, bool> rows[] = {
        {{1080, 1920, 100}, false}, {{1536, 2048, 264}, true}, {{1280, 800, 320}, false},
        {{799, 600, 50}, false},    {{1536, 2048, 0}, false},
    };
    for (const auto& [metrics, isTablet] : rows) {
        engine::Screen::SetMetrics(metrics);
        EXPECT_EQ(DeviceHelper::IsTabletDevice(), isTablet) << metrics.Width << " at " << metrics.Dpi;
    }
    engine::Screen::SetMetrics({});
}

TEST_F(Device, AnnouncesEachChangeOfTheViewButNotTheFirstLook) {
    std::vector<MobileOrientation> changes;
    // Listening begins before Initialize, so an event sent for the first look would be caught too.
    const auto listening = events::GlobalEventManager::Listen<events::OrientationChangedEvent>(
        [&](const events::OrientationChangedEvent& event) { changes.push_back(event.Orientation); });
    DeviceHelper::Initialize();
    Step(2);
    EXPECT_TRUE(changes.empty());
    SetScreenSize({600, 900});
    Step(3);
    EXPECT_EQ(changes, std::vector{MobileOrientation::Portrait});

    // Turning the device over from one landscape side to the other keeps the size but still counts.
    using enum engine::DeviceOrientation;
    for (const auto side : {LandscapeLeft, LandscapeRight}) {
        engine::Screen::SetMetrics({.Width = 900, .Height = 600, .Orientation = side});
        // Each side gets its own frame, so that both turns can be noticed separately.
        Step();
    }
    EXPECT_EQ(changes,
              (std::vector{MobileOrientation::Portrait, MobileOrientation::Landscape, MobileOrientation::Landscape}));
    engine::Screen::SetMetrics({});
}

TEST_F(Device, ADestroyedSingletonIsReplacedAtOnce) {
    const engine::Ref<DeviceHelper> first = DeviceHelper::Instance();
    EXPECT_EQ(first, &DeviceHelper::Instance());
    EXPECT_TRUE(first->Node().IsPersistent());
    DeviceHelper::Destroy();
    // Asking for the instance after Destroy must create a new object, not hand back the old one.
    EXPECT_NE(first, &DeviceHelper::Instance());
}

}  // namespace
}  // namespace helpers
