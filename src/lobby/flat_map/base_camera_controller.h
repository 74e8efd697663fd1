#pragma once

#include "lobby/map/event_system_listener.h"

namespace engine {
struct Touch;
}

namespace lobby {

/// What scene logic may ask of a camera that the player also moves.
class ICameraController {
public:
    /// Whether the player may move it.
    virtual bool Enabled() const = 0;
    virtual void SetInputEnabled(bool enabled) = 0;
    /// While set, something else moves and zooms the camera, which is only kept within its bounds.
    virtual bool IsControlledByAnimation() const = 0;
    virtual void SetIsControlledByAnimation(bool controlled) = 0;
    /// Glides there. The callback runs on arrival, or when another move takes over.
    virtual void PanTo(float x, float y, Callback<> callback) = 0;
    virtual void PanTo(Vector3 point, Callback<> callback) = 0;
    virtual void SetPosition(Vector3 point) = 0;
    virtual bool IsZooming() const = 0;
    virtual bool IsDragging() const = 0;

protected:
    ~ICameraController() = default;
};

/// The base of a camera controller that is worked by pointer events.
class BaseCameraController : public EventSystemListener, public ICameraController {
public:
    virtual void Initialize() = 0;
    bool IsControlledByAnimation() const final { return _isControlledByAnimation; }
    void SetIsControlledByAnimation(bool controlled) final { _isControlledByAnimation = controlled; }

protected:
    /// Null when that finger is not on the screen.
    static const engine::Touch* GetTouch(int pointerId);

private:
    bool _isControlledByAnimation = false;
    ENGINE_FIELDS(BaseCameraController, EventSystemListener, _isControlledByAnimation)
};

}  // namespace lobby
