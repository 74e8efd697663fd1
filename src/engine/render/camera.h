#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/frustum.h"
#include "engine/scene/component.h"

namespace engine {

/// A view of the scene along its object's +z, filling the screen. Cameras are drawn in the order of their depth.
/// Viewport points run from (0, 0) at the bottom left to (1, 1); the z of a screen or viewport point is the distance in
/// front of the camera.
class Camera final : public Component {
public:
    /// The enabled camera marked as main that was enabled last, or none.
    static Ref<Camera> Main();

    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    /// Half the height of an orthographic view.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// Vertical.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float Near() const { return _near; }
    float Far() const { return _far; }
    int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }
    /// A camera that does not clear draws over the ones before it.
    bool Clears() const { return _clears; }
    void SetClears(bool clears) { _clears = clears; }
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }
    bool Sees(int layer) const;

    float Aspect() const;
    Matrix4 ViewProjection() const;
    engine::Frustum Frustum() const;

    Vector3 WorldToViewport(Vector3 world) const;
    Vector3 ViewportToWorld(Vector3 viewport) const;
    Vector3 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector3 screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;

private:
    bool _main = false;
    bool _orthographic = true;
    float _orthographicSize = 8.f;
    float _fieldOfView = 60.f;
    float _near = 0.3f;
    float _far = 1000.f;
    int _depth = 0;
    bool _clears = true;
    Color _background = Color::Black;
};

}  // namespace engine
