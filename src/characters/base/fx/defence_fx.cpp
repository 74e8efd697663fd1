/*
 * Animates a rising icon whose scale grows, holds and then shrinks to zero, one change per fixed
 * step.
 */
#include "characters/base/fx/defence_fx.h"

#include "engine/core/register.h"

namespace core {

ENGINE_REGISTER(DefenceFx)

void DefenceFx::Initialize() {
    _scale = 1.f;
    _isGrowing = true;
    Node().SetLocalScale(Vector3(1.f));
    Play();
}

void DefenceFx::OnFixedUpdate() {
    if (!_isGrowing) {
        if (Clock::Now() >= _pauseStartTime + _pauseDuration) _scale = std::max(_scale - _shrinkSpeed, 0.f);
    } else if (_scale < _iconScale) {
        _scale += _growSpeed;
    } else {
        _isGrowing = false;
        _pauseStartTime = Clock::Now();
    }
    Node().SetLocalPosition(Node().LocalPosition() + Vector3(0.f, _animationSpeed, 0.f));
    Node().SetLocalScale({_scale, _scale, 1.f});
}

}  // namespace core
