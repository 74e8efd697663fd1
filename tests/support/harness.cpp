/*
 * Runs the engine frame by frame under the control of a test. Start() builds an application from
 * the stored options and fixes its screen, clock and random seed; Step() then moves it on, and the
 * waiting and pointer methods are built on Step(). Shutdown() and Start() can follow each other in
 * one harness, so what must outlive a run, such as the date, the screen size and the logged
 * errors, is kept in the harness and not in the application.
 */
#include "support/harness.h"

#include <cstdlib>

#include "engine/assets/assets.h"
#include "engine/canvas/ui_rect.h"
#include "engine/core/build_info.h"
#include "engine/core/clock.h"
#include "engine/core/global_random.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace support {

using namespace engine;

namespace {

// Searches depth first. A node that matches the first name uses it up, and any other node hands
// the whole path on to its children, which is how levels can be skipped: for "PauseUI/Resume",
// once PauseUI is met, Resume may lie at any depth below it. A path with no slash left is its own
// last name, so a match there ends the search. An inactive or doomed node hides everything beneath
// it.
SceneObject* FindAmong(std::span<SceneObject* const> nodes, std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    for (SceneObject* node : nodes) {
        if (!node->IsActiveInHierarchy() || node->IsDoomed()) continue;
        const bool matches = node->Name() == name;
        if (matches && name == path) return node;
        if (SceneObject* found = FindAmong(node->Children(), matches ? path.substr(name.size() + 1) : path))
            return found;
    }
    return nullptr;
}

Vector3 MiddleOf(const SceneObject& node) {
    // The centre of a rectangle is found in the node's own space and then transformed; a node
    // without one counts as being at its position.
    const Ref<UiRect> rect = node.Get<UiRect>();
    return rect ? node.TransformPoint(ToVector3(rect->LocalRect().Center())) : node.Position();
}

}  // namespace

Harness::Harness(HarnessOptions options)
    : _options(std::move(options)),
      _log([this](Severity severity, std::string_view message) { Record(severity, message); }) {
    // The folder is written into the options, so each later Start() opens the same data.
    if (_options.DataFolder.empty()) _options.DataFolder = _temporaryFolder.Path();
    Start();
}

void Harness::Start() {
    _application.emplace(PlatformOptions{_options.DataFolder, build_info::ContentFolder, _options.SettingsFile});
    SetScreenSize(_options.ScreenSize);
    Clock::Drive(_options.UtcSeconds);
    // Each start seeds afresh with the same number, so random draws begin again after a restart
    // too.
    GlobalRandom::Seed(_options.Seed);
}

void Harness::Record(Severity severity, std::string_view message) {
    // The logger announces its file at the level of the run's first message, which may be an error.
    if (message.starts_with("------ Log is now also written")) return;
    // The variable is read once per process, at the first message that gets here; setting it later
    // changes nothing.
    static const bool echo = std::getenv("HOLDOUT_LOG") != nullptr;
    if (echo) fmt::print(stderr, "{}\n", message);
    // The log file is announced at the level of whatever message opens it.
    const bool announcement = message.starts_with("------ Log is now also written");
    if (severity == Severity::Error && !announcement) _errors.emplace_back(message);
}

void Harness::Restart() {
    Shutdown();
    Start();
}

void Harness::Shutdown() {
    // A second call does nothing. That matters because the test fixture shuts down first, to
    // collect late errors, and the destructor then calls this again.
    if (!_application) return;
    // Keeps the date the run has reached, so that a following Start() goes on from there and not
    // from the first date.
    _options.UtcSeconds = Clock::UtcSeconds();
    _application->AnnounceQuit();
    _application.reset();
}

void Harness::SetScreenSize(Vector2Int size) {
    // Stored as well as applied, so a restart keeps the new size.
    _options.ScreenSize = size;
    Screen::SetMetrics({size.x, size.y});
}

void Harness::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) App().RunFrame(_options.FrameSeconds);
}

void Harness::Advance(double seconds) {
    // Rounds to whole frames: at 60 frames a second, 0.15 seconds are 9 frames, and anything under
    // half a frame runs none.
    Step(RoundToInt(seconds / _options.FrameSeconds));
}

bool Harness::RunUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    // The condition is tested before each frame and once more after the last, so a timeout of 0
    // still tests it once without running a frame.
    for (int framesLeft = CeilToInt(timeoutSeconds / _options.FrameSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

Ref<SceneObject> Harness::Spawn(std::string_view json, const Ref<SceneObject>& parent) {
    // The counter gives each spawned template a key of its own, so a later one does not replace an
    // earlier one.
    const std::string key = fmt::format("Spawned{}", ++_spawned);
    Assets::Provide(key, json);
    return Instantiate(Assets::Template(key), parent);
}

Ref<SceneObject> Harness::Find(std::string_view path) {
    return FindAmong(Scene::Roots(), path);
}

SceneObject& Harness::Require(std::string_view path) {
    const Ref<SceneObject> node = Find(path);
    if (!node) throw std::runtime_error(fmt::format("there is no active node \"{}\"", path));
    return *node;
}

Vector2 Harness::ScreenPointOf(const SceneObject& node) {
    const Vector3 middle = MiddleOf(node);
    const Ref<Renderer> renderer = node.GetInParents<Renderer>();
    // Shown without a camera, the node is already laid out in screen coordinates and needs no
    // projection.
    if (renderer && renderer->ShowsOn(nullptr)) return middle;

    const std::span<Camera* const> cameras = Camera::InOrder();
    const auto shows = [&](const Camera* camera) {
        return renderer ? renderer->ShowsOn(camera) : camera->Layers().Contains(node.GetLayer());
    };
    // Cameras are searched from the last in order to the first, so where several show the node,
    // the one drawn on top decides the point. Without a renderer above the node, its layer tells
    // which cameras show it.
    const auto topmost = std::find_if(cameras.rbegin(), cameras.rend(), shows);
    if (topmost == cameras.rend()) throw std::runtime_error(fmt::format("no camera shows {}", node.Path()));
    return (*topmost)->WorldToScreen(middle);
}

void Harness::Press(Vector2 point, int finger) {
    // The event is only posted here; the frame that follows lets the game handle it. Down and up
    // therefore fall in separate frames, and a tap takes two.
    Input::Post({TouchEvent::Kind::Down, point, finger});
    Step();
}

void Harness::MoveTo(Vector2 point, int finger) {
    Input::Post({TouchEvent::Kind::Move, point, finger});
    Step();
}

void Harness::Release(Vector2 point, int finger) {
    Input::Post({TouchEvent::Kind::Up, point, finger});
    Step();
}

void Harness::Tap(Vector2 point) {
    Press(point);
    Release(point);
}

void Harness::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    // With 10 frames the finger covers a tenth of the way in each, and the last move lands on the
    // end point before the release. The cast keeps the division from rounding down to 0.
    for (int frame = 1; frame <= frames; ++frame) MoveTo(Lerp(from, to, static_cast<float>(frame) / frames));
    Release(to);
}

Picture Harness::Screenshot() {
    return Application::Display().Capture();
}

int Harness::TakeErrors(std::string_view text) {
    return static_cast<int>(
        std::erase_if(_errors, [&](const std::string& error) { return error.find(text) != error.npos; }));
}

}  // namespace support
