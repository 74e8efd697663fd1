/*
 * Places, sizes and colours a pooled splash before playing it, and puts the neutral look back when
 * it is disposed of.
 */
#include "characters/base/fx/character_die_fx.h"

#include "engine/core/register.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"

namespace core {

ENGINE_REGISTER(CharacterDieFx)

void CharacterDieFx::Initialize(Vector3 position, float scale, Color color) {
    Node().SetPosition(position);
    SetLook(scale, color);
    Play();
}

void CharacterDieFx::Dispose() {
    SetLook(1.f, Color::Black);
}

void CharacterDieFx::SetLook(float scale, Color color) {
    Node().SetLocalScale({scale, scale, 1.f});
    _spriteRenderer->SetColor(color);
    // The droplets are optional, but the sprite is required.
    if (_droplets) _droplets->SetColor(color);
}

}  // namespace core
