/*
 * Writes the reciprocal of the configured width, so that 4 becomes 0.25, into the renderer's own
 * properties and leaves the shared material alone.
 */
#include "ui/effects/blink_effect.h"

#include "engine/core/register.h"
#include "engine/render/renderer.h"

namespace ui {

ENGINE_REGISTER(BlinkEffect, "Effects.BlinkEffect")

const std::shared_ptr<engine::Material>& BlinkEffect::SharedMaterial() const {
    return _renderer->Material();
}

void BlinkEffect::OnCreated() {
    _renderer->Properties().SetFloat("_BlinkWidth", 1 / _blinkWidth);
}

}  // namespace ui
