/*
 * Shows a damage number built from one pooled sprite per digit. `Initialize` lays the digits out
 * under this node and starts the clock, then each fixed step lifts the number and grows or shrinks
 * it. The digits go back to their pool on their own timer or in `Dispose`, whichever comes first.
 * A shared count tracks the numbers in use.
 */
#include "characters/base/fx/damage_count_fx.h"

#include "battle/core.h"
#include "battle/core_constants.h"
#include "battle/managers/core_pooling_manager.h"
#include "engine/core/register.h"
#include "engine/render/sprite_renderer.h"

namespace core {

ENGINE_REGISTER(DamageDigit)
ENGINE_REGISTER(DamageCountFx)

namespace {

constexpr float DigitLead = 0.1f;  // the digits go back to their pool this much before the number does
constexpr float FullScale = 1.18f;
constexpr float GrowthPerStep = 0.015f;
constexpr float ShrinkPerStep = 0.15f;

}  // namespace

void DamageDigit::Initialize(char symbol) {
    // Each character of the number needs an entry in `DigitSprites`, as `at` does not tolerate a
    // missing key.
    _sprite->SetSprite(Core::Instance().Constants().DigitSprites.at(std::string(1, symbol)));
}

void DamageCountFx::Initialize(int hit) {
    _digitsEndTime = Clock::Now() + _duration - DigitLead;
    const CoreConstants& constants = Core::Instance().Constants();
    const std::string text = std::to_string(hit);
    // Centres the row when a digit is two half widths wide: three digits then sit at -2, 0 and 2
    // half widths.
    float x = constants.DigitHalfWidth * (1.f - static_cast<float>(text.size()));
    for (const char symbol : text) {
        AddSymbol(symbol, x);
        x += constants.DigitWidth;
    }

    _scale = 1.f;
    _isGrowing = true;
    Node().SetLocalScale(Vector3(1.f));
    // The flag lets each number be counted once until `Uncount`, even if it is initialized again
    // before that.
    if (!std::exchange(_isCounted, true)) ++_count;
    Play();
}

void DamageCountFx::AddSymbol(char symbol, float x) {
    const Ref<DamageDigit> digit = Core::Instance().PoolingManager().Take<DamageDigit>("Core/FX/DamageDigitFx");
    digit->Node().SetParent(Node(), SceneObject::Keep::LocalPose);
    digit->Node().SetLocalPosition({x, 0.f, -0.2f});
    digit->Node().SetLocalScale(Vector3(1.f));
    digit->Initialize(symbol);
    _digits.push_back(digit);
}

void DamageCountFx::ReturnDigits() {
    for (const Ref<DamageDigit>& digit : _digits) {
        if (digit) digit->ReturnToCache();
    }
    // Clearing makes repeated calls harmless, so no digit is returned twice.
    _digits.clear();
}

void DamageCountFx::Dispose() {
    ReturnDigits();
    Uncount();
}

void DamageCountFx::OnFixedUpdate() {
    if (Clock::Now() >= _digitsEndTime) ReturnDigits();
    // From 1 the scale takes about twelve steps of 0.015 to reach 1.18, spends one step turning
    // round, then falls to 0 in eight steps of 0.15.
    if (!_isGrowing) {
        _scale = std::max(_scale - ShrinkPerStep, 0.f);
    } else if (_scale < FullScale) {
        _scale += GrowthPerStep;
    } else {
        _isGrowing = false;
    }
    Node().SetLocalPosition(Node().LocalPosition() + Vector3(0.f, _animationSpeed, 0.f));
    Node().SetLocalScale({_scale, _scale, 1.f});
}

void DamageCountFx::Uncount() {
    if (std::exchange(_isCounted, false)) --_count;
}

}  // namespace core
