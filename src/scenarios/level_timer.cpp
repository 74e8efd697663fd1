/*
 * Measures time by comparing readings of Clock::Now(), so nothing has to tick. Pausing and
 * stopping freeze both counts together, while Reset and the mode setters restart just the segment.
 */
#include "scenarios/level_timer.h"

#include "frame/prelude.h"

namespace level_scenarios {

void LevelTimer::Start() {
    _started = true;
    _isDecreaseMode = false;
    _timerPaused = 0;
    _gameTime = _totalGameTime = Clock::Now();
}

void LevelTimer::Stop() {
    _timerPaused = std::max(_timerPaused, 0);  // surplus resumes must not keep the counts from freezing
    // Must come before _started is cleared, since Pause does nothing on a stopped timer.
    Pause(true);
    _started = false;
}

void LevelTimer::Reset() {
    if (_started) RestartSegment();
}

void LevelTimer::Pause(bool pause) {
    if (!_started) return;
    const bool wasPaused = IsPaused();
    _timerPaused += pause ? 1 : -1;
    if (IsPaused() == wasPaused) return;
    // The same subtraction converts both ways: started at 100 and paused at 130 it stores 30, and
    // resumed at 150 it stores 120, so a reading at 160 gives 40.
    _gameTime = Clock::Now() - _gameTime;
    _totalGameTime = Clock::Now() - _totalGameTime;
}

void LevelTimer::SetIncreaseMode() {
    if (!_started) return;
    RestartSegment();
    _isDecreaseMode = false;
}

void LevelTimer::SetDecreaseMode(float duration) {
    _timeLimit = duration;
    RestartSegment();
    _isDecreaseMode = true;
}

float LevelTimer::RemainingSeconds() const {
    return _started && _isDecreaseMode ? std::max(_timeLimit - ElapsedSeconds(), 0.f) : 0.f;
}

int LevelTimer::DisplaySeconds() const {
    // Rounding up keeps a count-down at 1 until the time is really gone.
    return _isDecreaseMode ? engine::CeilToInt(RemainingSeconds()) : engine::FloorToInt(ElapsedSeconds());
}

float LevelTimer::Read(float count) const {
    return IsRunning() ? Clock::Now() - count : count;
}
void LevelTimer::RestartSegment() {
    _gameTime = IsRunning() ? Clock::Now() : 0.f;
}

}  // namespace level_scenarios
