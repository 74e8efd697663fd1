#include "lobby/heroes/hero_stats_panel.h"

#include <cmath>

#include "engine/canvas/label.h"
#include "engine/core/register.h"

namespace lobby {

namespace {

/// Stats are shown to hundredths, and a change is judged as shown: the configs step speed by 0.03, which a difference
/// of floats can leave just short of that.
constexpr long SmallestSpeedChange = 3;

long Hundredths(double value) {
    return std::lround(value * 100);
}

std::string StatText(double value, bool withPlus) {
    const long shown = Hundredths(value);
    return fmt::format("{}{}", withPlus && shown > 0 ? "+" : "", static_cast<double>(shown) / 100);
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
    _speed->SetActive(std::abs(Hundredths(delta.Speed())) >= SmallestSpeedChange);
    Node().SetActive(true);
    engine::CallAfter(0.5f, {this, [this] { std::exchange(_onComplete, nullptr)(); }}).Forget();
}

}  // namespace lobby
