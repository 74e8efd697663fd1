#pragma once

#include "frame/prelude.h"

namespace engine {
class Material;
}

namespace ui {

/// Plays a strip of frames on the sprite renderer beside it, through a material like `Materials/FlipBook`. The
/// renderer's alpha becomes a random phase, so that copies which share the material are out of step.
class FlipBookAtlasAssign final : public Component {
public:
    /// Narrows the object from the whole strip to one frame.
    void FitToElement();

    void OnCreated() override;
    void OnUpdate() override;

private:
    std::shared_ptr<engine::Material> _material;
    ENGINE_FIELDS(FlipBookAtlasAssign, Component)
};

}  // namespace ui
