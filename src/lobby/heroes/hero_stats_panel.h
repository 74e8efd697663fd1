#pragma once

#include "frame/configs/hero_stats.h"
#include "frame/prelude.h"

namespace engine {
class Label;
}  // namespace engine

namespace lobby {

/// A hero's four stats.
class HeroStatsPanel : public Component {
public:
    void Initialize(const configs::HeroStats& stats) { ShowNumbers(stats, false); }

protected:
    void ShowNumbers(const configs::HeroStats& stats, bool withPlus);

private:
    Ref<engine::Label> _maxHealthText, _attackText, _defenceText, _speedText;
    ENGINE_FIELDS(HeroStatsPanel, Component, _maxHealthText, _attackText, _defenceText, _speedText)
};

/// What a level or a grade adds. Stats that do not change are left out.
class HeroStatsAddedPanel final : public HeroStatsPanel {
public:
    /// `onComplete` runs half a second later, unless another call has replaced it.
    void Initialize(const configs::HeroStats& delta, Callback<> onComplete);

private:
    Ref<SceneObject> _maxHealth, _attack, _defence, _speed;
    Callback<> _onComplete;
    ENGINE_FIELDS(HeroStatsAddedPanel, HeroStatsPanel, _maxHealth, _attack, _defence, _speed)
};

}  // namespace lobby
