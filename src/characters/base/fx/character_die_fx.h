#pragma once

#include "characters/base/fx/reusable_fx_base.h"

namespace engine {
class SpriteRenderer;
}

namespace core {

/// The splash of a death or a hit.
class CharacterDieFx final : public ReusableFxTimed {
public:
    void Initialize(Vector3 position, float scale, Color color);
    void Dispose() override;

private:
    Ref<engine::SpriteRenderer> _spriteRenderer;

    ENGINE_FIELDS(CharacterDieFx, ReusableFxTimed, _spriteRenderer)
};

}  // namespace core
