#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace engine {

struct DeviceInfo;
class IAds;
class IAttribution;
class ICrashReporter;
class IHaptics;
class INotifications;
class IRemoteSettings;
class ISocialEvents;
class Preferences;
class Settings;
class UrlOpener;

struct PlatformOptions {
    std::filesystem::path DataFolder;
    /// Holds settings.json and the game's own web pages.
    std::filesystem::path ContentFolder;
    /// Overrides keys of settings.json; may be empty.
    std::filesystem::path SettingsFile = {};
    /// Only the real game sets this, so that no test or tool opens a browser.
    bool LaunchBrowser = false;
};

/// The outside services in use. Each starts as a stand-in, which a port or a test may replace.
struct OutsideServices {
    std::shared_ptr<IAds> Ads;
    std::shared_ptr<IAttribution> Attribution;
    std::shared_ptr<ISocialEvents> SocialEvents;
    std::shared_ptr<ICrashReporter> CrashReporter;
    std::shared_ptr<INotifications> Notifications;
    std::shared_ptr<IHaptics> Haptics;
    std::shared_ptr<IRemoteSettings> RemoteSettings;
};

/// Everything beyond the window that the game needs from the machine. The application owns the one instance and
/// updates it at the start of each frame; the static accessors throw while there is none.
class Platform final {
public:
    /// Throws, with one line that names the cause, on broken settings or an unusable data folder.
    explicit Platform(const PlatformOptions& options);
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    ~Platform();

    /// Advances HTTP transfers.
    void Update();

    static bool Exists();
    static const std::filesystem::path& DataPath();
    static engine::Settings& Settings();
    static engine::Preferences& Preferences();
    static DeviceInfo& Device();
    static UrlOpener& Browser();
    static OutsideServices& Services();

    /// Runs `answer` in the next frame, which is how the stand-ins reply.
    static void AnswerLater(std::function<void()> answer);

private:
    struct State;
    static State& Current();

    std::unique_ptr<State> _state;
};

}  // namespace engine
