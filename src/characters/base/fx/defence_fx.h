#pragma once

#include "characters/base/fx/reusable_fx_base.h"

namespace core {

/// The shield that pops up when defence has absorbed much of a hit. It grows, holds and shrinks.
class DefenceFx final : public ReusableFxTimed {
public:
    void Initialize();

    void OnFixedUpdate() override;

private:
    float _animationSpeed = 0.f;  // like the other speeds, per fixed step
    float _iconScale = 1.5f;
    float _growSpeed = 0.07f;
    float _shrinkSpeed = 0.15f;
    float _pauseDuration = 0.3f;

    float _scale = 1.f;
    bool _isGrowing = false;
    float _pauseStartTime = 0.f;

    ENGINE_FIELDS(DefenceFx, ReusableFxTimed, _animationSpeed, _iconScale, _growSpeed, _shrinkSpeed, _pauseDuration)
};

}  // namespace core
