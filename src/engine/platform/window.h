#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// A rectangle of whole pixels, from the bottom left.
struct PixelRect {
    int X = 0, Y = 0, Width = 0, Height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// The part of a window of this size that shows the game: all of it, or its middle when it is wider than 3:4.
PixelRect PortraitViewOf(Vector2Int windowSize);

/// The window and its OpenGL ES 3 context. It keeps Screen up to date and posts the mouse, touches and keys to Input.
class Window final {
public:
    /// Opens a window on the desktop. Throws, naming the cause, when there is no display or no context.
    explicit Window(const std::string& title);
    /// Only a context, which needs no display and touches neither Screen nor Input.
    Window();

    /// Tells whether there were any.
    bool PollEvents();
    /// Sleeps until there is an event or the time is over.
    void WaitForEvent(int milliseconds) const;
    void Present() const;

    const PixelRect& View() const { return _view; }
    bool WasClosed() const { return _closed; }
    bool IsMinimized() const { return _minimized; }
    bool HasFocus() const { return _focused; }

private:
    /// The video system, started for as long as the window lives.
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void Open(const std::string& title, Vector2Int size, unsigned flags);
    void Measure();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int what);
    /// From fractions of the window, y down.
    Vector2 ToScreenPoint(Vector2 fraction) const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, nullptr};
    std::unique_ptr<void, void (*)(void*)> _context{nullptr, nullptr};
    Vector2Int _points{1};  // the size in the desktop's units, which a dense display makes fewer than the pixels
    Vector2Int _pixels{1};
    PixelRect _view;
    bool _closed = false;
    bool _minimized = false;
    bool _focused = true;
};

}  // namespace engine
