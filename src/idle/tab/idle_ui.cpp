#include "idle/tab/idle_ui.h"

#include <fmt/format.h>

#include "engine/animation/state_graph.h"
#include "engine/canvas/slider.h"
#include "engine/core/register.h"
#include "engine/tween/node_tweens.h"
#include "frame/engine/asset_helper.h"
#include "frame/game_session.h"
#include "frame/utils/numbers_helper.h"
#include "idle/idle_helper.h"
#include "idle/popups/assign_idle_hero_ui.h"
#include "idle/scene/idle_view_controller.h"
#include "idle/tab/idle_storage_tab.h"
#include "idle/tab/idle_tab_button.h"
#include "idle/tab/idle_upgrade_tab.h"
#include "progress/requirement_checks.h"
#include "ui/ui_manager.h"
#include "ui/widgets/localized_text.h"

namespace idle {

using namespace events;
using engine::Slider;
using engine::Tween;

ENGINE_REGISTER(IdleUI)

namespace {

constexpr float ChestInterval = 5.f;

/// How full the chest looks, from 1 to 5.
int ChestStage() {
    constexpr float Hour = 3600.f;
    pp::IIdleState& state = IdleHelper::State();
    if (!state.IsWelcomeSeen() || state.IdlePeriodStartTime() == 0) return 1;
    const auto age = static_cast<float>(state.GetCurrentPeriodDuration());
    if (age >= IdleHelper::Config().MaxIdlePeriodDuration()) return 5;
    if (age >= 4.f * Hour) return 4;
    if (age >= Hour) return 3;
    return age >= IdleHelper::Config().MinIdlePeriodDuration() ? 2 : 1;
}

/// The share of the way from the last new vehicle to the next, or to the last level.
float ProgressToNextVehicle() {
    const auto& levels = IdleHelper::Config().Levels();
    const auto level = static_cast<std::size_t>(IdleHelper::State().CurrentLevel());
    if (!IdleHelper::NextLevel()) return 1.f;
    std::size_t from = level;
    while (from > 0 && !levels[from].IsSpecial()) --from;
    std::size_t to = level + 1;
    while (to + 1 < levels.size() && !levels[to].IsSpecial()) ++to;
    return static_cast<float>(level - from) / static_cast<float>(to - from);
}

localization::LocaleData LevelText() {
    return localization::LocaleData("idleUI.level").With("{value}", IdleHelper::State().CurrentLevel() + 1);
}

}  // namespace

IdleUI::IdleUI() {
    Handles<UIClosedEvent, IdleUpgradedEvent, StoredIdleItemsTakenEvent, IdleLootCollectedEvent, IdleHeroAssignedEvent,
            IdleHeroUnassignedEvent, HeroLevelUpEvent, ItemCountChangedLogicEvent>(*this);
}

Task<> IdleUI::InitializeInternal() {
    _chestInitialPosition = GetChest()->LocalPosition();
    _assignHeroesBtn->SetCallback({this, &IdleUI::OpenAssignHeroes});
    for (const auto& button : _tabButtons) button->SetCallback({this, [this, button] { SelectTab(button, true); }});
    _storageTab->Initialize();
    _upgradeTab->Initialize();
    UpdateProgressBar(false);

    _idleViewController = co_await helpers::AssetHelper::InstantiateAsync<IdleViewController>(_idleViewAsset);
    co_await _idleViewController->Initialize();
    _idleViewController->Node().SetActive(false);
}

void IdleUI::OnEnabled() {
    SelectTab(_defaultTabButton, false);
    if (_idleViewController) _idleViewController->Node().SetActive(true);
    // A hidden screen hears no events, and other tabs change heroes and items.
    UpdateChest();
    UpdateAssignHeroesBtn();
    UpdateHeroesPower();
    UpdateLevelUpBadge();
    StartRoutine(engine::CallEvery(ChestInterval, ChestInterval, {this, &IdleUI::UpdateChest}));
}

void IdleUI::OnDisabled() {
    if (_idleViewController) _idleViewController->Node().SetActive(false);
}

Ref<SceneObject> IdleUI::GetChest() const {
    return _chest->Node();
}

Ref<SceneObject> IdleUI::GetAssignHeroesBtn() const {
    return _assignHeroesBtn->Node();
}

void IdleUI::OnEvent(const UIClosedEvent& event) {
    if (event.Ui.As<AssignIdleHeroUI>()) UpdateAssignHeroesBtn();
}

void IdleUI::OnEvent(const IdleUpgradedEvent&) {
    UpdateProgressBar(true);
    _levelUpText->Initialize(LevelText());
    _levelUpAnimator->SetTrigger("Show");
    UpdateLevelUpBadge();
}

void IdleUI::OnEvent(const IdleLootCollectedEvent&) {
    if (!IdleHelper::State().IsPeriodEnded()) {
        _chest->SetTrigger("LootCollected");
        return;
    }
    const Ref<SceneObject> chest = GetChest();
    Tween::KillAllOf(chest);
    chest->SetLocalPosition(_chestInitialPosition);
    engine::TweenShake(chest, 0.3f, 10.f, 20);
}

void IdleUI::SelectTab(Ref<IdleTabButton> selected, bool animate) {
    for (const auto& button : _tabButtons) button->SetSelectState(button == selected, animate);
}

void IdleUI::OpenAssignHeroes() {
    GameSession::UiManager().GetOrCreateUiAsync<AssignIdleHeroUI>().Forget();
    _assignHeroesBtn->Hide();
}

void IdleUI::UpdateAssignHeroesBtn() {
    _assignHeroesBtn->Show();
    _assignHeroesBtnAnimator->SetBool("IsActive", IdleHelper::State().CanAssignHeroes());
}

void IdleUI::UpdateChest() {
    _chest->SetFloat("Stage", static_cast<float>(ChestStage()));
}

void IdleUI::UpdateHeroesPower() {
    _heroesPowerText->InitializeConstant(helpers::NumbersHelper::ShortenNumber(IdleHelper::State().GetHeroesPower()));
}

void IdleUI::UpdateLevelUpBadge() {
    using namespace command_processor;
    const configs::IdleLevelConfig* next = IdleHelper::NextLevel();
    _levelUpBadge->SetActive(next &&
                             RequirementChecks::CheckEnoughItems(next->UpgradePrice()) == PreconditionResult::Ok);
}

void IdleUI::UpdateProgressBar(bool animate) {
    _progressBarText->InitializeConstant(fmt::format("Level {}", IdleHelper::State().CurrentLevel() + 1));
    const float value = ProgressToNextVehicle();
    const auto slide = [this](float to, float seconds) {
        return engine::TweenValue(_idleLevelProgressBar, &Slider::Value, &Slider::SetValue, to, seconds)
            .Eased(engine::Ease::InOutCubic);
    };

    // The next level can be bought before the bar has emptied for a new vehicle.
    Tween::KillAllOf(_idleLevelProgressBar);
    if (!animate) {
        _idleLevelProgressBar->SetValue(value);
    } else if (value == 0.f) {
        Tween::Sequence({slide(1.f, 0.3f), slide(0.f, 0.6f).Delayed(0.4f)});
    } else {
        slide(value, 0.3f);
    }
}

}  // namespace idle
