/*
 * Stores the tuning of the icon flight and exposes it read-only. Duration, path offset and delay
 * each come as a base value with a minimum and a maximum random factor, and nothing here combines
 * them or checks that the minimum is the smaller. The numbers have usable defaults, while the
 * curves start default-constructed.
 */
#pragma once

#include "frame/prelude.h"

namespace configs {

/// How reward icons fly to the lobby's counters. The curves run over the flight, from 0 to 1.
class FlyItemEffectConfig final {
public:
    const Curve& EaseMove() const { return _easeMove; }
    const Curve& ScaleSpeedCurve() const { return _scaleSpeedCurve; }
    const Curve& ScaleValueCurve() const { return _scaleValueCurve; }
    const Curve& Alpha() const { return _alpha; }
    int CountInstances() const { return _countInstances; }
    float DurationBase() const { return _durationBase; }
    float MinDurationRandFactor() const { return _minDurationRandFactor; }
    float MaxDurationRandFactor() const { return _maxDurationRandFactor; }
    float PathOffsetBase() const { return _pathOffsetBase; }
    float MinPathOffsetRandFactor() const { return _minPathOffsetRandFactor; }
    float MaxPathOffsetRandFactor() const { return _maxPathOffsetRandFactor; }
    float DelayBase() const { return _delayBase; }
    float MinDelayRandFactor() const { return _minDelayRandFactor; }
    float MaxDelayRandFactor() const { return _maxDelayRandFactor; }
    const Curve& RotationCurveValue() const { return _rotationCurveValue; }

private:
    Curve _easeMove;
    Curve _scaleSpeedCurve;
    Curve _scaleValueCurve;
    Curve _alpha;
    int _countInstances = 10;
    // Taken as multipliers of this base, the default factors span 1.08 to 1.32.
    float _durationBase = 1.2f;
    float _minDurationRandFactor = 0.9f;
    float _maxDurationRandFactor = 1.1f;
    float _pathOffsetBase = 0.2f;
    // The default range is symmetric about zero, so a multiplied offset can have either sign: with
    // the base of 0.2 it runs from -0.2 to 0.2.
    float _minPathOffsetRandFactor = -1.f;
    float _maxPathOffsetRandFactor = 1.f;
    // With the default factors as multipliers, this spans 0.016 to 0.024.
    float _delayBase = 0.02f;
    float _minDelayRandFactor = 0.8f;
    float _maxDelayRandFactor = 1.2f;
    Curve _rotationCurveValue;
    ENGINE_RECORD(FlyItemEffectConfig, _easeMove, _scaleSpeedCurve, _scaleValueCurve, _alpha, _countInstances,
                  _durationBase, _minDurationRandFactor, _maxDurationRandFactor, _pathOffsetBase,
                  _minPathOffsetRandFactor, _maxPathOffsetRandFactor, _delayBase, _minDelayRandFactor,
                  _maxDelayRandFactor, _rotationCurveValue)
};

}  // namespace configs
