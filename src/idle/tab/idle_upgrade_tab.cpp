#include "idle/tab/idle_upgrade_tab.h"

#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/ui_rect.h"
#include "engine/core/register.h"
#include "engine/tween/tween.h"
#include "frame/events/common_events.h"
#include "frame/events/global_event_manager.h"
#include "idle/idle_commands.h"
#include "idle/idle_helper.h"
#include "idle/tab/idle_level_view.h"
#include "ui/widgets/price_panel.h"
#include "ui/widgets/universal_button.h"

namespace idle {

using engine::ScrollView;
using engine::UiRect;
using events::GlobalEventManager;

ENGINE_REGISTER(IdleUpgradeTab)

namespace {

constexpr float MarkerSeconds = 0.45f;
/// How far above the middle of the list the level on sale comes to rest.
constexpr float RowLift = 200.f;

}  // namespace

void IdleUpgradeTab::Initialize() {
    _upgradeButton->SetCallback({this, &IdleUpgradeTab::Upgrade});
    UpdateUpgradeButton();
    CreateLevelViews();
}

void IdleUpgradeTab::CreateLevelViews() {
    const auto& levels = IdleHelper::Config().Levels();
    for (int i = static_cast<int>(levels.size()) - 1; i >= 1; --i) {
        const configs::IdleLevelConfig& level = levels[static_cast<std::size_t>(i)];
        const Ref<IdleLevelView> row = level.IsSpecial() ? _levelSpecialTemplate : _levelRegularTemplate;
        _levelViews.push_back(Instantiate(row, Ref<SceneObject>(row->Node().Parent())));
        _levelViews.back()->Initialize(level, i, i == 1);
    }
    _levelRegularTemplate->Node().SetActive(false);
    _levelSpecialTemplate->Node().SetActive(false);
}

void IdleUpgradeTab::OnEnabled() {
    GlobalEventManager::Subscribe<events::ItemCountChangedLogicEvent>(*this);
    Refresh(false);
}

void IdleUpgradeTab::OnDisabled() {
    GlobalEventManager::Unsubscribe(*this);
}

void IdleUpgradeTab::Upgrade() {
    if (command_processor::UpgradeIdleCommand().TryExecute()) Refresh(true);
}

void IdleUpgradeTab::Refresh(bool animate) {
    UpdateUpgradeButton();
    for (const auto& view : _levelViews) view->UpdateStatus();
    UpdatePurchasedLevelsBg(animate).Forget();
}

void IdleUpgradeTab::UpdateUpgradeButton() {
    const configs::IdleLevelConfig* next = IdleHelper::NextLevel();
    _buttonMaxLabel->SetActive(!next);
    _buttonLabel->SetActive(next);
    _upgradePricePanel->Node().SetActive(next);
    if (next) {
        _upgradePricePanel->Initialize(next->UpgradePrice(), true);
    } else {
        _upgradeButton->SetEnabled(false);
    }
}

Task<> IdleUpgradeTab::UpdatePurchasedLevelsBg(bool animate) {
    co_await engine::EndOfFrame();
    if (_levelViews.empty()) co_return;
    engine::RebuildLayout(*_scrollRect->Content());

    const auto current =
        std::ranges::find(_levelViews, IdleLevelStatus::Current, [](const auto& view) { return view->Status(); });
    const Ref<IdleLevelView> row = current == _levelViews.end() ? _levelViews.front() : *current;
    const float rowY = row->Node().Get<UiRect>()->AnchoredPosition().y;
    const Vector2 marker(_purchasedLevelsBg->AnchoredPosition().x, rowY);
    const Vector2 scroll(0.f, ScrollPositionFor(rowY));

    _scrollRect->StopMovement();
    if (!animate) {
        _purchasedLevelsBg->SetAnchoredPosition(marker);
        _scrollRect->SetNormalizedPosition(scroll);
        co_return;
    }
    const auto scrollTo = [](ScrollView& view, Vector2 position) { view.SetNormalizedPosition(position); };
    engine::TweenValue(_scrollRect, &ScrollView::NormalizedPosition, scrollTo, scroll, MarkerSeconds);
    _upgradeButton->SetEnabled(false);
    co_await engine::TweenValue(_purchasedLevelsBg, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, marker,
                                MarkerSeconds);
    _upgradeButton->SetEnabled(IdleHelper::NextLevel() != nullptr);
}

float IdleUpgradeTab::ScrollPositionFor(float rowY) const {
    const float content = _scrollRect->Content()->Size().y;
    const float view = _scrollRect->Node().Get<UiRect>()->Size().y;
    return content > view ? engine::Clamp01((content + rowY - RowLift - view / 2.f) / (content - view)) : 0.f;
}

}  // namespace idle
