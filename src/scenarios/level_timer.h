#pragma once

namespace level_scenarios {

/// What scenario nodes may do to the level's clock.
class IGlobalTimer {
public:
    virtual void Reset() = 0;
    virtual void Pause(bool pause) = 0;
    virtual bool IsPaused() const = 0;
    virtual void SetIncreaseMode() = 0;
    virtual void SetDecreaseMode(float duration) = 0;

protected:
    ~IGlobalTimer() = default;
};

/// The level's clock, on game time. It keeps a total and a segment that can be restarted or shown counting down.
/// Pauses nest. It is passive: nothing happens when a count-down reaches zero.
class LevelTimer final : public IGlobalTimer {
public:
    void Start();
    /// Freezes both counts.
    void Stop();

    void Reset() override;
    void Pause(bool pause) override;
    bool IsPaused() const override { return _timerPaused > 0; }
    void SetIncreaseMode() override;
    void SetDecreaseMode(float duration) override;
    bool IsDecreaseMode() const { return _isDecreaseMode; }
    void SetIsDecreaseMode(bool value) { _isDecreaseMode = value; }

    float ElapsedSeconds() const { return Read(_gameTime); }
    float TotalElapsedSeconds() const { return Read(_totalGameTime); }
    float RemainingSeconds() const;
    float LimitSeconds() const { return _isDecreaseMode ? _timeLimit : 0.f; }
    int DisplaySeconds() const;

private:
    bool IsRunning() const { return _started && !IsPaused(); }
    float Read(float count) const;
    void RestartSegment();

    bool _started = false;
    bool _isDecreaseMode = false;
    float _timeLimit = 0.f;
    // While the timer runs these hold the clock reading at which the count was zero, otherwise the count itself.
    float _gameTime = 0.f;
    float _totalGameTime = 0.f;
    int _timerPaused = 0;
};

}  // namespace level_scenarios
