#pragma once

#include <functional>

#include "engine/canvas/canvas_element.h"
#include "engine/render/renderer.h"

namespace engine {

class Graphic;

enum class CanvasSpace {
    Screen,  // fills the view of its camera; without one it lies over all cameras, in pixels
    World,   // stays where its transform puts it
};
ENGINE_ENUM(CanvasSpace, Screen, World)

/// Draws the graphics on and below its object in tree order. Inside another canvas it matters only when it overrides
/// the sorting: it is then drawn and hit at its own order, outside the masks above it.
class Canvas final : public Renderer {
public:
    Canvas() { SetSortingLayer(engine::SortingLayer::Ui); }

    /// Fits every canvas to the screen and lays its content out. The frame does this before drawing.
    static void LayOutAll();

    /// The outermost canvas around this one, or this one.
    const Canvas& Root() const;
    /// The root's camera, if it has one.
    Ref<engine::Camera> Camera() const { return Root()._camera; }
    /// Makes this a screen canvas that stands `distance` in front of the camera.
    void SetCamera(Ref<engine::Camera> camera, float distance);
    bool OverridesSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }
    /// Screen pixels per canvas unit.
    float ScaleFactor() const;

    /// The ray into the world under a screen point.
    Ray RayAt(Vector2 screenPoint) const;
    /// The camera through which the canvas is seen; none when it lies over all of them.
    Ref<engine::Camera> Viewer() const;
    /// The topmost of this canvas's own graphics that stops the pointer there.
    Graphic* GraphicAt(Vector2 screenPoint) const;

    void OnEnabled() override;
    void OnDisabled() override;
    bool ShowsOn(const engine::Camera* camera) const override;
    void Draw(Batcher& batcher) override;

private:
    using Visitor = std::function<void(Graphic&, const Paint&)>;

    bool SortsItself() const { return _overrideSorting || &Root() == this; }
    void FitToScreen();
    void VisitGraphics(const Visitor& visit) const;
    void Visit(const SceneObject& node, Paint paint, const Visitor& visit) const;

    CanvasSpace _space = CanvasSpace::Screen;
    Ref<engine::Camera> _camera;
    float _distance = 1.f;
    bool _overrideSorting = false;
    Roster<Canvas> _roster;
    ENGINE_FIELDS(Canvas, Renderer, _space, _camera, _distance, _overrideSorting)
};

}  // namespace engine
