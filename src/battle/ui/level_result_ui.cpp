/*
 * Builds what the result screens share: a numbered title, a row of rewards taken from the model's
 * amounts, and an exit that tweens out before it ends the level. Derived screens run Present from
 * their own initialization.
 */
#include "battle/ui/level_result_ui.h"

#include "battle/core.h"
#include "engine/core/register.h"
#include "progress/rewards.h"
#include "ui/localization/localization_helper.h"
#include "ui/widgets/localized_text.h"
#include "ui/widgets/reward_slot.h"
#include "ui/widgets/universal_button.h"

namespace core {

using localization::LocalizationHelper;

ENGINE_REGISTER(LevelResultUI)

Task<> LevelResultUI::Present() {
    const int levelId = Core::Instance().Context().LevelId;
    // Ids count from 0 but the title counts from 1: level id 4 shows "5 : " and then the text of
    // "level4.name".
    _levelName->Initialize(localization::LocaleData(
        std::vector{LocalizationHelper::GetText_Const(fmt::format("{} : ", levelId + 1)),
                    LocalizationHelper::GetText_Localized(fmt::format("level{}.name", levelId))}));
    _okBtn->SetCallback({this, &LevelResultUI::OnOk});

    const LevelResultModel& paid = Model<LevelResultModel>();
    std::vector<command_processor::RewardItem> rewards;
    if (paid.Coins > 0) rewards.emplace_back(configs::ItemId::coin, paid.Coins);
    if (paid.IdleResources > 0) rewards.emplace_back(configs::ItemId::IdleResource, paid.IdleResources);
    _template->Node().SetActive(false);
    // With nothing paid, the whole row goes, not just the template.
    _template->Node().Parent()->SetActive(!rewards.empty());

    co_await TweenInAsync();
    for (const auto& reward : rewards) {
        // The popup can close during any of these waits; the remaining rewards are then skipped.
        if (!IsClosed()) co_await _template->CreateSlot(reward)->PopIn();
    }
}

void LevelResultUI::Leave(bool replay) {
    TweenOut({this, [this, replay] {
                  Core::Instance().ExitCore(replay);
                  CloseUI();
              }});
}

}  // namespace core
