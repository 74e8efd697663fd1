#pragma once

#include "characters/base/fx/reusable_fx_base.h"

namespace engine {
class SpriteRenderer;
}

namespace core {

class DamageDigit final : public pooling::ReusableObject {
public:
    void Initialize(char symbol);

private:
    Ref<engine::SpriteRenderer> _sprite;

    ENGINE_FIELDS(DamageDigit, pooling::ReusableObject, _sprite)
};

/// The number over an enemy that was hit, made of pooled digit sprites. It rises, swells and shrinks away.
class DamageCountFx final : public ReusableFxTimed {
public:
    /// The numbers that are showing now.
    static int Count() { return _count; }

    void Initialize(int hit);
    void Dispose() override;

    void OnFixedUpdate() override;
    void OnDestroyed() override { Uncount(); }

private:
    void AddSymbol(char symbol, float x);
    void ReturnDigits();
    void Uncount();

    static inline int _count = 0;

    float _animationSpeed = 0.f;  // rise per fixed step

    std::vector<Ref<DamageDigit>> _digits;
    float _digitsEndTime = 0.f;
    float _scale = 1.f;
    bool _isGrowing = false;
    bool _isCounted = false;

    ENGINE_FIELDS(DamageCountFx, ReusableFxTimed, _animationSpeed)
};

}  // namespace core
