/*
 * Two interchangeable ways to turn a character's picture, both driven through the flip controller
 * interface. Each setter passes its side to `Face`, which remembers it and applies it to the node
 * or sprite at once. Construction applies nothing, so the picture keeps its template look until
 * the first turn.
 */
#pragma once

#include "characters/base/character_view.h"

namespace engine {
class SpriteRenderer;
}

namespace core {

/// Turns a character by mirroring a node.
class CharacterFlipScale final : public ICharacterVisualFlipController {
public:
    /// `visual` may be empty.
    explicit CharacterFlipScale(Ref<SceneObject> visual);

    void SetDirectionRight() override { Face(CharacterVisualDirection::Right); }
    void SetDirectionLeft() override { Face(CharacterVisualDirection::Left); }
    CharacterVisualDirection CurrentDirection() const override { return _direction; }

    Vector3 Scale() const { return _initialScale; }
    /// Resizes the node and keeps its facing.
    void SetScale(Vector3 scale);

private:
    void Face(CharacterVisualDirection direction);

    Ref<SceneObject> _visual;
    // The size that `Face` mirrors. It keeps the sign it was given, so `Scale` does not tell which
    // way the node faces.
    Vector3 _initialScale;
    CharacterVisualDirection _direction = CharacterVisualDirection::Right;
};

/// Turns a character that is one sprite.
class CharacterFlipSprite final : public ICharacterVisualFlipController {
public:
    // The sprite must exist, since `Face` writes to it without a check.
    explicit CharacterFlipSprite(Ref<engine::SpriteRenderer> visual) : _visual(visual) {}

    void SetDirectionRight() override { Face(CharacterVisualDirection::Right); }
    void SetDirectionLeft() override { Face(CharacterVisualDirection::Left); }
    CharacterVisualDirection CurrentDirection() const override { return _direction; }

private:
    void Face(CharacterVisualDirection direction);

    Ref<engine::SpriteRenderer> _visual;
    CharacterVisualDirection _direction = CharacterVisualDirection::Right;
};

}  // namespace core
