#pragma once

#include "characters/base/character_view.h"

namespace engine {
class Renderer;
class SpriteRenderer;
}  // namespace engine

namespace core {

/// Flashes a sprite through its colour. The sprite needs "Materials/Flash", with which black means no flash.
class CharacterBlinkSprite final : public ICharacterBlinkController {
public:
    explicit CharacterBlinkSprite(Ref<engine::SpriteRenderer> visual) : _visual(visual) {}

    float BlinkAmount() const override;
    void SetBlinkAmount(float amount) override;

private:
    Ref<engine::SpriteRenderer> _visual;
};

/// Flashes every part of a rig through the fill of its sorting group.
class CharacterBlinkSkeleton final : public ICharacterBlinkController {
public:
    explicit CharacterBlinkSkeleton(Ref<engine::Renderer> visual);

    float BlinkAmount() const override { return _blinkAmount; }
    void SetBlinkAmount(float amount) override;
    Color BlinkColor() const { return _blinkColor; }
    void SetBlinkColor(Color color);

private:
    Ref<engine::Renderer> _visual;
    Color _blinkColor = Color::White;
    float _blinkAmount = 0.f;
};

}  // namespace core
