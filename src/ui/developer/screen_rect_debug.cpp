/*
 * Outlines the rectangle of its object with four thin red quads. Draw asks PixelsCovered for the
 * box in screen pixels and adds the quads to the batch in one call.
 */
#include "ui/developer/screen_rect_debug.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_rect.h"
#include "engine/core/register.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/unit_quad.h"
#include "frame/prelude.h"
#include "frame/utils/transform_extensions.h"

namespace ui {

using engine::Rect;

ENGINE_REGISTER(ScreenRectDebug, "Utilities.ScreenRectDebug")

Rect ScreenRectDebug::PixelsCovered() const {
    const engine::UiRect& rect = *Node().Get<engine::UiRect>();
    const Ref<engine::Camera> camera = Node().GetInParents<engine::Canvas>()->Viewer();
    // Without a viewing camera the world corners are used as pixels directly; 0 and 2 are opposite
    // corners. With one, the rectangle comes as shares of the screen: 0.25 to 0.75 of 1000 pixels
    // is 250 to 750.
    if (!camera) return Rect::FromCorners(rect.WorldCorners()[0], rect.WorldCorners()[2]);
    const Rect share = utils::TransformExtensions::GetScreenRect(rect, *camera);
    return Rect::FromCorners(share.Min() * engine::Screen::Size(), share.Max() * engine::Screen::Size());
}

void ScreenRectDebug::Draw(engine::Batcher& batcher) {
    const Rect box = PixelsCovered();
    // The edges are one pixel thick and lie inside the box: with x 10 and width 100, the right one
    // starts at 109.
    const std::array edges{Rect{box.x, box.y, box.width, 1.f}, Rect{box.x, box.Max().y - 1.f, box.width, 1.f},
                           Rect{box.x, box.y, 1.f, box.height}, Rect{box.Max().x - 1.f, box.y, 1.f, box.height}};
    std::vector<engine::Vertex>& quads = batcher.Scratch();
    for (const Rect& edge : edges) {
        for (const Vector2& corner : engine::UnitQuad) {
            quads.push_back(
                {.Position = engine::ToVector3(edge.Min() + edge.Size() * corner), .Tint = {255, 0, 0, 255}});
        }
    }
    batcher.AddQuads(StateWith(nullptr), quads);
}

}  // namespace ui
