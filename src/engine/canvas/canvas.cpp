/*
 * Fits canvases to the screen, and walks their trees to draw graphics and to find the one under a
 * point. In the layout phase `LayOutAll` sizes each root canvas and then lays out its subtree.
 * Drawing and hit testing share `VisitGraphics`, which hands out graphics in tree order together
 * with the paint inherited from above, so what is drawn last is also what is hit first. Nested
 * canvases take camera, space and scale from their root.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_fit.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/tree_search.h"
#include "engine/canvas/ui_group.h"
#include "engine/canvas/ui_rect.h"
#include "engine/core/log.h"
#include "engine/core/register.h"
#include "engine/core/services.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct LayoutSystem {
    LayoutSystem() { World::AddSystem(Phase::Layout, &Canvas::LayOutAll); }
};

}  // namespace

ENGINE_REGISTER(Canvas)

void Canvas::OnEnabled() {
    Renderer::OnEnabled();
    Service<LayoutSystem>();
    _roster.Join(*this);
    FitToScreen();
}

void Canvas::OnDisabled() {
    _roster.Leave();
    Renderer::OnDisabled();
}

void Canvas::LayOutAll() {
    for (Canvas* const canvas : Roster<Canvas>::All()) {
        // A nested canvas is part of its root's subtree and is laid out with it.
        if (&canvas->Root() != canvas) continue;
        RunLogged([&] {
            canvas->FitToScreen();
            LayOutSubtree(canvas->Node());
        });
    }
}

const Canvas& Canvas::Root() const {
    const Canvas* const outer = FindEnabledUpward<Canvas>(Node().Parent());
    return outer ? outer->Root() : *this;
}

void Canvas::SetCamera(Ref<engine::Camera> camera, float distance) {
    _space = CanvasSpace::Screen;
    _camera = camera;
    _distance = distance;
    FitToScreen();
}

float Canvas::ScaleFactor() const {
    const CanvasFit* const fit = FindEnabled<CanvasFit>(Root().Node());
    return fit ? fit->ScaleFactor() : 1.f;
}

void Canvas::FitToScreen() {
    UiRect* const rect = FindEnabled<UiRect>(Node());
    if (!rect || _space != CanvasSpace::Screen || &Root() != this) return;
    // In canvas units: a 540x1200 screen with a 1080x1920 reference has the scale min(0.5, 0.625)
    // = 0.5, which makes the canvas 1080x2400.
    const Vector2 size = Screen::Size() / ScaleFactor();
    // Without a camera one world unit is one pixel, and the canvas is centred on half the screen
    // size.
    Vector3 position = ToVector3(Screen::Size() / 2.f);
    float scale = ScaleFactor();
    if (_camera) {
        position = _camera->Node().Position() + _camera->Node().Forward() * _distance;
        const float halfHeight = _camera->IsOrthographic()
                                     ? _camera->OrthographicSize()
                                     : _distance * std::tan(_camera->FieldOfView() / 2 * DegreesToRadians);
        // Makes the canvas as high as the view is at that distance. With an orthographic size of 5
        // and a canvas 2000 units high the scale is 10 / 2000 = 0.005.
        scale = 2 * halfHeight / size.y;
        Node().SetRotation(_camera->Node().Rotation());
    }
    if (Node().Position() != position) Node().SetPosition(position);
    Node().SetLocalScale(Vector3(scale));
    rect->SetSize(size);
}

Ref<Camera> Canvas::Viewer() const {
    const Canvas& root = Root();
    // A screen canvas without a camera yields none, while a world canvas without one falls back to
    // the main camera.
    return root._camera || root._space == CanvasSpace::Screen ? root._camera : engine::Camera::Main();
}

Ray Canvas::RayAt(Vector2 screenPoint) const {
    const Ref<engine::Camera> viewer = Viewer();
    // A canvas that lies over all cameras is laid out in pixels, so the screen point serves
    // directly as a world position.
    return viewer ? viewer->ScreenPointToRay(screenPoint) : Ray{ToVector3(screenPoint, -1)};
}

Graphic* Canvas::GraphicAt(Vector2 screenPoint) const {
    const Ray ray = RayAt(screenPoint);
    Graphic* topmost = nullptr;
    VisitGraphics([&](Graphic& graphic, const Paint& paint) {
        // Later graphics are painted over earlier ones, so the last hit wins.
        if (graphic.IsHitBy(ray, paint)) topmost = &graphic;
    });
    return topmost;
}

bool Canvas::ShowsOn(const engine::Camera* camera) const {
    const Canvas& root = Root();
    // For a screen canvas without a camera this holds only when `camera` is null.
    return root._space == CanvasSpace::World ? Renderer::ShowsOn(camera) : camera == root._camera.Get();
}

void Canvas::Draw(Batcher& batcher) {
    VisitGraphics([&](Graphic& graphic, const Paint& paint) {
        // A fully transparent tint skips the drawing only; `GraphicAt` can still hit the graphic.
        if (paint.Tint.a > 0) graphic.Draw(batcher, paint);
    });
}

void Canvas::VisitGraphics(const Visitor& visit) const {
    // A nested canvas that does not override the sorting is visited by the canvas above it, so
    // doing it here too would draw its graphics twice.
    if (!SortsItself()) return;
    Paint paint;
    // Of all that lies above, only groups still apply. Masks up there are passed over, which lets
    // an overriding canvas reach outside them.
    for (auto above = Node().Parent(); above; above = above->Parent()) {
        if (const auto* const group = FindEnabled<UiGroup>(*above)) group->Modify(paint);
    }
    Visit(Node(), paint, visit);
}

// `paint` is taken by value, so changes made at this node reach its graphics and its children but
// not its siblings. The elements run before the graphics, so their order among the node's
// components does not affect whether a graphic gets them.
void Canvas::Visit(const SceneObject& node, Paint paint, const Visitor& visit) const {
    ForEachEnabled<CanvasElement>(node, [&](const CanvasElement& element) { element.Modify(paint); });
    ForEachEnabled<Graphic>(node, [&](Graphic& graphic) { visit(graphic, paint); });
    for (SceneObject* const child : node.Children()) {
        if (!child->IsActiveSelf()) continue;
        const Canvas* const nested = FindEnabled<Canvas>(*child);
        // An overriding canvas is left out with everything below it, as it visits that itself. A
        // disabled canvas is not found and counts as a plain node.
        if (!nested || !nested->_overrideSorting) Visit(*child, paint, visit);
    }
}

}  // namespace engine
