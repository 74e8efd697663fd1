/*
 * Builds the machine-facing objects as one State and makes them reachable through static
 * accessors. The constructor publishes the instance in `current`, Current() looks it up for the
 * accessors, and the destructor withdraws it. Update() drives the HTTP transfers, while
 * AnswerLater() hands a callback to a task that waits a frame before running it.
 */
#include "engine/platform/platform.h"

#include "engine/platform/ads.h"
#include "engine/platform/attribution.h"
#include "engine/platform/crash_reporter.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device_info.h"
#include "engine/platform/haptics.h"
#include "engine/platform/http.h"
#include "engine/platform/notifications.h"
#include "engine/platform/preferences.h"
#include "engine/platform/remote_settings.h"
#include "engine/platform/settings.h"
#include "engine/platform/social_events.h"
#include "engine/platform/url_opener.h"
#include "engine/tasks/waits.h"

namespace engine {
namespace {

Platform* current = nullptr;

// The action is taken by value, so the coroutine keeps its own copy while it is suspended and the
// caller's may go.
Task<> RunNextFrame(TaskScope, std::function<void()> action) {
    co_await NextFrame();
    action();
}

}  // namespace

struct Platform::State {
    explicit State(const PlatformOptions& options)
        : settings(options.ContentFolder / "settings.json", options.SettingsFile),
          folder(options.DataFolder),
          preferences(folder.Path() / "preferences.json"),
          device(DeviceInfo::Probe(folder.Path() / "device_id")),
          browser(options.ContentFolder / "Pages", options.LaunchBrowser) {}

    engine::Settings settings;
    // Members are built in the order of declaration: the folder has to come before the preferences
    // and the device, which take their paths from it.
    DataFolder folder;
    engine::Preferences preferences;
    DeviceInfo device;
    UrlOpener browser;
    OutsideServices services{
        .Ads = std::make_shared<StandInAds>(),
        .Attribution = std::make_shared<StandInAttribution>(),
        .SocialEvents = std::make_shared<StandInSocialEvents>(),
        .CrashReporter = std::make_shared<StandInCrashReporter>(),
        .Notifications = std::make_shared<StandInNotifications>(),
        .Haptics = std::make_shared<StandInHaptics>(),
        .RemoteSettings = std::make_shared<HttpRemoteSettings>(),
    };
};

Platform::Platform(const PlatformOptions& options) : _state(std::make_unique<State>(options)) {
    // Set only once State is complete: if building it throws, `current` is unchanged, and code
    // that runs during the building cannot reach this instance through the accessors.
    current = this;
}

Platform::~Platform() {
    // A platform constructed later has taken over `current`, and destroying the older one must not
    // clear it. This runs before _state is destroyed, so the accessors no longer reach members
    // that are going away.
    if (current == this) current = nullptr;
}

void Platform::Update() {
    HttpTransfer::PollAll();
}

Platform::State& Platform::Current() {
    if (!current) throw std::logic_error("There is no platform: the application has not started");
    return *current->_state;
}

bool Platform::Exists() {
    return current != nullptr;
}

const std::filesystem::path& Platform::DataPath() {
    return Current().folder.Path();
}

Settings& Platform::Settings() {
    return Current().settings;
}

Preferences& Platform::Preferences() {
    return Current().preferences;
}

DeviceInfo& Platform::Device() {
    return Current().device;
}

UrlOpener& Platform::Browser() {
    return Current().browser;
}

OutsideServices& Platform::Services() {
    return Current().services;
}

void Platform::AnswerLater(std::function<void()> answer) {
    RunNextFrame(TaskScope::WholeRun(), std::move(answer)).Forget();
}

}  // namespace engine
