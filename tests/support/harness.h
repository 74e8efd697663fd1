#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/render/picture.h"
#include "engine/scene/scene_object.h"
#include "support/temporary_folder.h"

namespace support {

struct HarnessOptions {
    std::filesystem::path DataFolder;  // a temporary one when empty
    std::filesystem::path SettingsFile;
    engine::Vector2Int ScreenSize{540, 960};
    std::uint64_t Seed = 1;
    std::int64_t UtcSeconds = 1'750'075'200;  // a Monday noon
    double FrameSeconds = 1.0 / 60.0;
};

/// Runs the real engine with no display or speakers, on a clock that moves only with the frames. It starts with an
/// empty scene, and keeps logged errors instead of printing them (set HOLDOUT_LOG to see the log too).
///
/// A path such as "PauseUI/Resume" names nodes from the outside in. It may start anywhere and skip levels.
class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;
    ~Harness() { Shutdown(); }

    engine::Application& App() { return _application.value(); }
    const std::filesystem::path& DataFolder() const { return _options.DataFolder; }
    /// Quits as a player would, and starts a new, empty run on the same data folder at the same date.
    void Restart();
    void Shutdown();
    void SetScreenSize(engine::Vector2Int size);

    void Step(int frames = 1);
    /// Runs the frames of that many real seconds.
    void Advance(double seconds);
    /// Gives false when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 30);
    /// Runs until the task is done and gives its result. Throws what it threw, or when the time runs out.
    template <class T>
    T Await(const engine::Task<T>& task, double timeoutSeconds = 30) {
        if (!RunUntil([&] { return task.IsDone(); }, timeoutSeconds)) throw std::runtime_error("the task did not end");
        return task.Result();
    }

    /// Makes `json` a template and instantiates it.
    engine::Ref<engine::SceneObject> Spawn(std::string_view json, const engine::Ref<engine::SceneObject>& parent = {});
    /// The first active node on that path, or none.
    static engine::Ref<engine::SceneObject> Find(std::string_view path);
    /// The same, but throws when there is none.
    static engine::SceneObject& Require(std::string_view path);
    /// The screen point at which the node's middle is seen.
    static engine::Vector2 ScreenPointOf(const engine::SceneObject& node);

    /// Each of these three posts a real pointer event and runs a frame.
    void Press(engine::Vector2 point, int finger = 0);
    void MoveTo(engine::Vector2 point, int finger = 0);
    void Release(engine::Vector2 point, int finger = 0);
    void Tap(engine::Vector2 point);
    /// Taps where the node is; whatever covers it gets the tap instead.
    void Tap(const engine::SceneObject& node) { Tap(ScreenPointOf(node)); }
    void Tap(std::string_view path) { Tap(Require(path)); }
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 10);

    engine::Picture Screenshot();

    const std::vector<std::string>& Errors() const { return _errors; }
    /// Forgets the logged errors that contain the text, and tells how many there were.
    int TakeErrors(std::string_view text);

private:
    void Start();
    void Record(engine::Severity severity, std::string_view message);

    HarnessOptions _options;
    TemporaryFolder _temporaryFolder;
    std::vector<std::string> _errors;
    engine::LogRedirection _log;
    std::optional<engine::Application> _application;
    int _spawned = 0;
};

}  // namespace support
