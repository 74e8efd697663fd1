#pragma once

#include "characters/base/fx/reusable_fx_base.h"

namespace engine {
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine

namespace core {

/// The splash of a death or a hit.
class CharacterDieFx final : public ReusableFxTimed {
public:
    void Initialize(Vector3 position, float scale, Color color);
    void Dispose() override;

private:
    void SetLook(float scale, Color color);

    Ref<engine::SpriteRenderer> _spriteRenderer;
    Ref<engine::ParticleEmitter> _droplets;

    ENGINE_FIELDS(CharacterDieFx, ReusableFxTimed, _spriteRenderer, _droplets)
};

}  // namespace core
