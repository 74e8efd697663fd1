#pragma once

namespace core {

/// The experience bar. Each time it fills the hero earns a level-up, and the next bar is longer.
class GemManager final {
public:
    /// The experience in the present bar.
    float GemCount() const { return _gemCount; }
    int CurrentStep() const { return _stepNumber; }

    /// Scaled by the hero's experience stat.
    void Increment(float val);
    /// Takes one step at most; a surplus waits for the next gem.
    void CheckUpdateStep();
    /// The length of that step's bar.
    int GetGemCountByStep(int stepNumber) const;

private:
    float _gemCount = 0.f;
    int _stepNumber = 0;
};

}  // namespace core
