#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger as it is in this frame. It begins in one frame and ends in a later one, however quick the tap.
struct Touch {
    int Id = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position{};  // a screen point
    Vector2 Delta{};     // since the last frame

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// What the window, or a test in its place, reports of a finger.
struct TouchEvent {
    enum class Kind { Down, Move, Up, Cancel };

    Kind What = Kind::Move;
    Vector2 Position{};
    int Id = 0;
};

/// The keys that mean something besides their text.
enum class Key { Space };

/// The pointers and typed text of the current frame. The mouse is a finger while its left button is held.
class Input final {
public:
    /// Oldest first, including those that end in this frame.
    static std::span<const Touch> Touches();

    /// The primary pointer is the oldest finger; without one, its position is where the mouse or last finger was.
    static Vector2 PointerPosition();
    static bool PointerPressed();
    static bool PointerHeld();
    static bool PointerReleased();
    /// Notches of the mouse wheel in this frame, positive away from the user.
    static float Wheel();
    /// UTF-8 typed in this frame, with '\b' for backspace and '\n' for enter.
    static const std::string& TypedText();
    static bool KeyReleased(Key key);

    /// While off, a finger that lands beside another is ignored.
    static void SetMultiTouchEnabled(bool enabled);
    static bool MultiTouchEnabled();

    /// What is posted shows from the next frame on.
    static void Post(const TouchEvent& event);
    static void PostWheel(float notches);
    static void PostText(std::string_view text);
    static void PostKeyRelease(Key key);
    /// Takes every finger off without completing its tap, as when the window loses the focus.
    static void CancelTouches();

    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
