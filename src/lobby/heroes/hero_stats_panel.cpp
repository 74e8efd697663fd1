#include "lobby/heroes/hero_stats_panel.h"

#include "engine/canvas/label.h"
#include "engine/core/register.h"

namespace lobby {

namespace {

constexpr float SmallestSpeedChange = 0.03f;

std::string StatText(double value, bool withPlus) {
    return fmt::format("{}{}", withPlus && value > 0 ? "+" : "", std::round(value * 100) / 100);
}

}  // namespace

ENGINE_REGISTER(HeroStatsPanel)
ENGINE_REGISTER(HeroStatsAddedPanel)

void HeroStatsPanel::ShowNumbers(const configs::HeroStats& stats, bool withPlus) {
    _maxHealthText->SetText(StatText(stats.HealthMax(), withPlus));
    _attackText->SetText(StatText(stats.Attack(), withPlus));
    _defenceText->SetText(StatText(stats.Defence(), withPlus));
    _speedText->SetText(StatText(stats.Speed(), withPlus));
}

void HeroStatsAddedPanel::Initialize(const configs::HeroStats& delta, Callback<> onComplete) {
    _onComplete = std::move(onComplete);
    ShowNumbers(delta, true);
    _maxHealth->SetActive(delta.HealthMax() != 0);
    _attack->SetActive(delta.Attack() != 0);
    _defence->SetActive(delta.Defence() != 0);
    _speed->SetActive(std::abs(delta.Speed()) >= SmallestSpeedChange);
    Node().SetActive(true);
    engine::CallAfter(0.5f, {this, [this] { std::exchange(_onComplete, nullptr)(); }}).Forget();
}

}  // namespace lobby
