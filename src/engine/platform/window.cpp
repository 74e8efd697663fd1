/*
 * Opens an SDL window or a hidden context, and turns SDL's events into input and window state.
 * Both constructors start the video system and then call Open; the desktop one also records what
 * the graphics driver can do and calls Measure. Measure sets the sizes and the portrait view with
 * which ToScreenPoint places mouse and finger events, so it runs again when the size or the
 * display changes. PollEvents passes the waiting events to Handle, which feeds Input and the
 * window's flags.
 */
#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "engine/platform/device_info.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

constexpr Vector2Int PreferredSize{540, 960};
constexpr Vector2Int SmallestSize{180, 320};
constexpr float BaseDpi = 160.f;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// The preferred size, or less on a desktop too low for it.
Vector2Int StartSize() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return PreferredSize;
    // A desktop 768 high gives 721, and so a width of 405; one 1080 high gives 1015, which is cut
    // to 960.
    const int height = Clamp(desktop.h * 94 / 100, SmallestSize.y, PreferredSize.y);
    return {height * PreferredSize.x / PreferredSize.y, height};
}

bool DrawsInSoftware() {
    // This needs a current context. Without one the name is null, which counts as software.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "Software";
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* word) { return renderer.find(word) != std::string_view::npos; });
}

TouchEvent::Kind TouchKindOf(Uint32 type) {
    if (type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN) return TouchEvent::Kind::Down;
    if (type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP) return TouchEvent::Kind::Up;
    return TouchEvent::Kind::Move;
}

}  // namespace

PixelRect PortraitViewOf(Vector2Int windowSize) {
    const int height = std::max(windowSize.y, 1);
    // A window of 1920x1080 gets a view 810 wide that starts at x = 555; one of 540x960 is
    // narrower than 3:4 and is used whole. Neither side falls below 1, even for an empty window.
    const int width = std::max(std::min(windowSize.x, height * 3 / 4), 1);
    return {(windowSize.x - width) / 2, 0, width, height};
}

Window::Video::Video(bool offscreen) {
    // The hints have to be set before SDL_Init, which reads them as it starts. This one leaves
    // Ctrl+C to end the process instead of becoming an SDL_QUIT event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise SDL would report a touch as a mouse event too, and Handle would post it twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Naming the desktop drivers keeps a machine without a display from running the game unseen.
    const char* desktop = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    // An SDL_VIDEODRIVER variable in the environment beats the default priority, but not the
    // override, so the offscreen window stays offscreen whatever the user has set.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : desktop,
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
}

// _video is the first of the window's members and so is destroyed last, after the context and the
// window, which need SDL still running. It is also cleaned up when Open throws.
Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title) : _video(false) {
    Open(title, StartSize(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(_window.get(), SmallestSize.x, SmallestSize.y);
    // The calls from here to DrawsInSoftware act on the current context, which Open has just made.
    SDL_GL_SetSwapInterval(1);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &Platform::Device().MaxTextureSize);
    Platform::Device().HasGraphicsCard = !DrawsInSoftware();
    Measure();
}

Window::Window() : _video(true) {
    Open("", {16, 16}, SDL_WINDOW_HIDDEN);
}

void Window::Open(const std::string& title, Vector2Int size, unsigned flags) {
    // SDL applies these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    _window = {SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                flags | SDL_WINDOW_OPENGL),
               SDL_DestroyWindow};
    if (!_window) Fail("cannot open a window for OpenGL ES 3");
    _context = {SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext};
    if (!_context) Fail("cannot create an OpenGL ES 3 context");
}

void Window::Measure() {
    SDL_GetWindowSize(_window.get(), &_points.x, &_points.y);
    SDL_GL_GetDrawableSize(_window.get(), &_pixels.x, &_pixels.y);
    // The sizes in points are divisors, here and for the mouse, so they must not be 0.
    _points = glm::max(_points, 1);
    _view = PortraitViewOf(_pixels);

    // A window 960 points high with 1920 pixels has two pixels a point, which gives 320 dpi.
    Screen::Metrics metrics{_view.Width, _view.Height, BaseDpi * _pixels.y / _points.y};
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) == 0 && mode.refresh_rate > 0) {
        metrics.RefreshRate = mode.refresh_rate;
    }
    Screen::SetMetrics(metrics);
}

bool Window::PollEvents() {
    bool any = false;
    // The loop's last clause runs after each handled event, so `any` stays false when the queue
    // was empty.
    for (SDL_Event event; SDL_PollEvent(&event) != 0; any = true) Handle(event);
    return any;
}

void Window::WaitForEvent(int milliseconds) const {
    // With no place to put the event, SDL leaves it in the queue for PollEvents.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

void Window::Present() const {
    SDL_GL_SwapWindow(_window.get());
}

Vector2 Window::ToScreenPoint(Vector2 fraction) const {
    // In a 1920x1080 window whose view starts at x = 555, the fraction (0.5, 0.25) becomes (960,
    // 810) and then (405, 810). Points beside the view come out negative or beyond its width.
    return Vector2(fraction.x, 1.f - fraction.y) * Vector2(_pixels) - Vector2(_view.X, _view.Y);
}

void Window::Handle(const SDL_Event& event) {
    const auto postMouse = [&](int x, int y) {
        // The mouse comes in points and is made a fraction first; fingers come as fractions
        // already.
        Input::Post({TouchKindOf(event.type), ToScreenPoint(Vector2(x, y) / Vector2(_points))});
    };
    switch (event.type) {
        case SDL_QUIT:
            _closed = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window.event);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) postMouse(event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            postMouse(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEWHEEL:
            Input::PostWheel(event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            // The mouse has the id 0.
            Input::Post({TouchKindOf(event.type), ToScreenPoint({event.tfinger.x, event.tfinger.y}),
                         1 + static_cast<int>(event.tfinger.fingerId & 0xffff)});
            break;
        case SDL_TEXTINPUT:
            Input::PostText(event.text.text);
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_SPACE) Input::PostKeyRelease(Key::Space);
            break;
        case SDL_KEYDOWN:
            // SDL_TEXTINPUT does not report these two keys, so they join the text as control
            // characters. Holding one down repeats it.
            if (event.key.keysym.sym == SDLK_BACKSPACE) Input::PostText("\b");
            if (event.key.keysym.sym == SDLK_RETURN) Input::PostText("\n");
            break;
        default:
            break;
    }
}

void Window::HandleWindowEvent(int what) {
    switch (what) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            Measure();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            _minimized = true;
            // The release may never reach a window that is hidden or has lost the focus, which
            // would leave a touch held down.
            Input::CancelTouches();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            _minimized = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _focused = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _focused = false;
            Input::CancelTouches();
            break;
        default:
            break;
    }
}

}  // namespace engine
