/*
 * Drives a hit flash, for sprites through their colour and for rigs through fill properties of the
 * renderer.
 */
#include "characters/base/character_blink.h"

#include "engine/render/sprite_renderer.h"

namespace core {

float CharacterBlinkSprite::BlinkAmount() const {
    return _visual->Color().r;
}

void CharacterBlinkSprite::SetBlinkAmount(float amount) {
    // Alpha is kept, and BlinkAmount reads the amount back from red.
    _visual->SetColor({amount, amount, amount, _visual->Color().a});
}

CharacterBlinkSkeleton::CharacterBlinkSkeleton(Ref<engine::Renderer> visual) : _visual(visual) {
    // Gives the renderer the default colour before the first flash.
    SetBlinkColor(_blinkColor);
}

void CharacterBlinkSkeleton::SetBlinkAmount(float amount) {
    _blinkAmount = amount;
    _visual->Properties().SetFloat(engine::PropertyId::FillPhase, amount);
}

void CharacterBlinkSkeleton::SetBlinkColor(Color color) {
    _blinkColor = color;
    _visual->Properties().SetColor(engine::PropertyId::FillColor, color);
}

}  // namespace core
