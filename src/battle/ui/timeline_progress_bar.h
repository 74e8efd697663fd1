#pragma once

#include "frame/prelude.h"

namespace engine {
class Slider;
class UiRect;
}  // namespace engine

namespace core {

/// How far the level has come, with a mark for each boss. The heads-up display's bar follows the level's clock and
/// announces the bosses; that of the defeat screens slides in and fills once.
class TimelineProgressBar final : public Component {
public:
    /// Hides the bar, and gives false, in a level that shows no boss progress.
    bool Initialize();
    void FollowLevel();
    /// On unscaled time.
    Task<> SlideInAndFill();

private:
    void UpdateProgress();
    Task<> DoProgress();
    Vector2 GetPositionByProgress(float progress) const;

    Ref<engine::Slider> _slider;
    Ref<engine::UiRect> _templateEnemy;
    std::vector<float> _bossesAlertTimings;
    std::size_t _nextBossAlert = 0;
    float _timelineDuration = 0.f;
    ENGINE_FIELDS(TimelineProgressBar, Component, _slider, _templateEnemy)
};

}  // namespace core
