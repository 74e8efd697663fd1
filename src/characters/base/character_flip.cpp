/*
 * Mirrors a character by the sign of a node's x scale or by a sprite's flip flag.
 */
#include "characters/base/character_flip.h"

#include "engine/render/sprite_renderer.h"

namespace core {

CharacterFlipScale::CharacterFlipScale(Ref<SceneObject> visual)
    : _visual(visual), _initialScale(visual ? visual->LocalScale() : Vector3(1.f)) {}

void CharacterFlipScale::SetScale(Vector3 scale) {
    // Scales closer than 0.00001 count as the same and leave the node untouched.
    if (engine::SquaredLength(scale - _initialScale) < 1e-10f) return;
    _initialScale = scale;
    Face(_direction);
}

void CharacterFlipScale::Face(CharacterVisualDirection direction) {
    _direction = direction;
    const float sign = direction == CharacterVisualDirection::Left ? -1.f : 1.f;
    // The absolute value makes the side independent of the template's own sign: an x scale of -2
    // becomes 2 for right and -2 for left.
    if (_visual) _visual->SetLocalScale({std::abs(_initialScale.x) * sign, _initialScale.y, _initialScale.z});
}

void CharacterFlipSprite::Face(CharacterVisualDirection direction) {
    _direction = direction;
    _visual->SetFlipX(direction == CharacterVisualDirection::Left);
}

}  // namespace core
