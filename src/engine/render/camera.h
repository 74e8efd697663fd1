#pragma once

#include <cstdint>
#include <span>

#include "engine/core/math.h"
#include "engine/render/frustum.h"
#include "engine/render/roster.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// A view of the scene along its object's +z, filling the screen. Cameras are drawn in the order of their depth.
/// Viewport points run from (0, 0) at the bottom left to (1, 1); the z of a screen or viewport point is the distance in
/// front of the camera.
class Camera final : public Component {
public:
    /// The enabled camera marked as main that is drawn last, or none.
    static Ref<Camera> Main();
    /// The enabled cameras in drawing order; valid until the next call.
    static std::span<Camera* const> InOrder();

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
    LayerMask Layers() const { return _layers; }
    void SetLayers(LayerMask layers) { _layers = layers; }
    /// Whether the display's sample count applies to this camera.
    bool AllowsMultisampling() const { return _multisampling; }
    void AllowMultisampling(bool allow) { _multisampling = allow; }

    float Aspect() const;
    Matrix4 ViewProjection() const;
    engine::Frustum Frustum() const;

    Vector3 WorldToViewport(Vector3 world) const;
    Vector3 ViewportToWorld(Vector3 viewport) const;
    Vector3 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector3 screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::pair<int, std::uint64_t> Rank() const { return {_depth, _enabledAs}; }
    /// Half the width and height of the view at that distance.
    Vector2 HalfSizeAt(float distance) const;

    Roster<Camera> _roster;
    std::uint64_t _enabledAs = 0;  // among cameras of one depth, the one enabled later is drawn later
    LayerMask _layers = LayerMask::Everything();
    bool _main = false;
    bool _orthographic = true;
    float _orthographicSize = 8.f;
    float _fieldOfView = 60.f;
    float _near = 0.3f;
    float _far = 1000.f;
    int _depth = 0;
    bool _clears = true;
    bool _multisampling = false;
    Color _background = Color::Black;
    ENGINE_FIELDS(Camera, Component, _main, _layers, _orthographic, _orthographicSize, _fieldOfView, _near, _far,
                  _depth, _clears, _background)
};

}  // namespace engine
