#pragma once

#include "frame/prelude.h"

namespace core {

enum class PlayerStatType : int;

/// An authored number times one of the hero's stats. It follows the stat between `Initialize` and `Dispose`, and must
/// not be moved in that time.
class FloatMultipliedByStat final {
public:
    float Value() const { return _value; }
    void SetValue(float value) { _value = value; }
    void SetMultiplier(float multiplier) { _value = _baseValue * multiplier; }

    /// Takes the present value as the base.
    void Initialize(PlayerStatType statType);
    void Dispose() { _subscription.Release(); }

private:
    float _value = 0.f;
    float _baseValue = 0.f;
    Guard _subscription;
    ENGINE_RECORD(FloatMultipliedByStat, _value)
};

}  // namespace core
