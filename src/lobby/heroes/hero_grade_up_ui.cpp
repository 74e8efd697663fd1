/*
 * Fills the popup for a hero's next grade, with its name, price and stat gains, then loads the
 * hero's model and tweens in. The price is looked up once, and the same value feeds the
 * affordability check, the price panel and the command that buys the grade.
 */
#include "lobby/heroes/hero_grade_up_ui.h"

#include "engine/animation/state_graph.h"
#include "engine/core/register.h"
#include "frame/configs/hero_config.h"
#include "frame/engine/asset_helper.h"
#include "lobby/heroes/hero_stats_panel.h"
#include "progress/commands/hero_commands.h"
#include "progress/heroes_helper.h"
#include "progress/requirement_checks.h"
#include "ui/widgets/localized_text.h"
#include "ui/widgets/price_panel.h"
#include "ui/widgets/universal_button.h"

namespace lobby {

using namespace command_processor;
using helpers::HeroesHelper;

ENGINE_REGISTER(HeroGradeUpUI)

Task<> HeroGradeUpUI::InitializeInternal() {
    const configs::HeroId hero = Model<UIModelHeroGradeUpUI>().HeroId;
    const configs::HeroGradeConfig* next = HeroesHelper::GetNextGrade(hero);
    if (!next) throw std::logic_error("The hero has no further grade");
    const CompoundPrice price = next->UpgradePrice();

    _newGradeText->InitializeConstant(next->GradeName());
    _upgradeBtn->SetLocalizedText("heroUI.gradeUp");
    _upgradeBtn->SetEnabled(RequirementChecks::CheckEnoughItems(price) == PreconditionResult::Ok);
    _upgradeBtn->SetCallback({this, [this, hero, price] {
                                  // The popup closes only if the command succeeds; otherwise it
                                  // stays open. The lambda holds its own copies of the hero and
                                  // price, so it does not depend on this coroutine's locals.
                                  if (HeroGradeUpCommand(hero, price).TryExecute()) CloseUI();
                              }});
    _pricePanel->Initialize(price, true);

    const configs::HeroStats stats = HeroesHelper::GetHeroStats(hero).second;
    _statsPanel->Initialize(stats);
    // The gain runs from the hero's present stats to the first level of the next grade: attack 12
    // now and 15 there shows +3. A grade with no levels makes `at` throw.
    _statsAddedPanel->Initialize(next->Levels().at(0).Stats - stats, nullptr);

    const auto model = co_await helpers::AssetHelper::InstantiateAsync<engine::StateGraph>(
        HeroesHelper::GetHeroConfig(hero).UITemplateReference(), _heroViewLocator);
    model->SetBool("IsUnlocked", true);
    for (const auto& button : {_closeBtn, _blackVeil}) button->SetCallback({this, &HeroGradeUpUI::TweenOutAndClose});
    co_await TweenInAsync();
}

}  // namespace lobby
