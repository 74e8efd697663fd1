/*
 * Supplies what drawn components share: a place in the roster while enabled, and a visibility test
 * that asks each enabled camera for its layers first and its frustum second.
 */
#include "engine/render/renderer.h"

#include "engine/core/register.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace engine {

ENGINE_REGISTER(Renderer)

bool Renderer::IsVisible() const {
    return IsActiveAndEnabled() && std::ranges::any_of(Roster<Camera>::All(), [this](const Camera* camera) {
               return ShowsOn(camera) && camera->Frustum().Intersects(WorldBounds());
           });
}

Bounds Renderer::WorldBounds() const {
    return {Node().Position(), Vector3(1e9f)};
}

bool Renderer::ShowsOn(const Camera* camera) const {
    // Without a camera this is false, so the overlay pass skips a renderer unless it overrides
    // this.
    return camera && camera->Layers().Contains(Node().GetLayer());
}

void Renderer::OnEnabled() {
    _roster.Join(*this);
}

void Renderer::OnDisabled() {
    _roster.Leave();
}

}  // namespace engine
