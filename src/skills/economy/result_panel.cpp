/*
 * Turns the contents of a crate into a row of cards and plays their entrance. Initialize makes one
 * card for each skill level, heal and coin reward, in that order, and leaves them at zero scale in
 * a hidden panel. Show then activates the panel and grows the cards in the same order, so it has
 * to follow Initialize.
 */
#include "skills/economy/result_panel.h"

#include "battle/core.h"
#include "battle/core_constants.h"
#include "characters/hero/player_controller.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/ui_rect.h"
#include "engine/core/register.h"
#include "engine/tween/node_tweens.h"
#include "frame/utils/ui_utils.h"
#include "skills/economy/stars_panel.h"
#include "skills/framework/skill_config_base.h"
#include "skills/framework/skills.h"
#include "ui/widgets/localized_text.h"

namespace core {

ENGINE_REGISTER(ResultSlot)
ENGINE_REGISTER(CountableResultSlot)
ENGINE_REGISTER(ResultPanel)

void ResultSlot::Initialize(SkillId id, int level) {
    const SkillData& data = SkillConfigBase::Of(id).LevelAt(level);
    utils::UIUtils::SetSprite(_icon, data.Icon()).Forget();
    _stars->Initialize(level);
    _skillName->Initialize(data.Name());
    _skillDescription->Initialize(data.Description());
}

void CountableResultSlot::Initialize(std::shared_ptr<const engine::Sprite> icon, std::string_view nameKey,
                                     std::string amount) {
    _icon->SetSprite(std::move(icon));
    _skillName->Initialize(nameKey);
    _skillDescription->InitializeConstant(std::move(amount));
}

template <class Slot>
Slot& ResultPanel::CreateSlot(const Ref<Slot>& slotTemplate) {
    // The copy joins the template's own parent and is made active whatever the state of the
    // template.
    Slot& slot = *engine::Instantiate(slotTemplate, {.Parent = slotTemplate->Node().Parent(), .Active = true});
    // Zero scale keeps the card unseen once the panel is active, until Show reaches it.
    _slots.emplace_back(slot.Node())->SetLocalScale(Vector3(0.f));
    return slot;
}

void ResultPanel::Initialize(const CrateRewards& rewards, const std::shared_ptr<const engine::Sprite>& healIcon,
                             const std::shared_ptr<const engine::Sprite>& coinIcon) {
    using localization::TextId;
    const Core& level = Core::Instance();
    for (const auto& [id, count] : rewards.Skills) {
        // The owned level is the base for the cards below, so this must run before the crate's
        // skills are granted. With level 2 owned and a count of 2, the cards show levels 3 and 4;
        // granted first, they would show 5 and 6.
        const int owned = level.DefaultPlayer()->Skills()->GetLevelOfSkill(id);
        const auto& slotTemplate = SkillConfigBase::Of(id).IsSuperSkill() ? _superSlotTemplate : _resultSlotTemplate;
        for (int i = 1; i <= count; ++i) CreateSlot(slotTemplate).Initialize(id, owned + i);
    }
    for (int i = 0; i < rewards.Heals; ++i) {
        CreateSlot(_countablePanel)
            .Initialize(healIcon, TextId::HealReward, fmt::format("+{}%", level.Constants().HealRewardPercents));
    }
    for (int i = 0; i < rewards.Coins; ++i) {
        CreateSlot(_countablePanel)
            .Initialize(coinIcon, TextId::CoinsReward, fmt::format("+{}", level.Constants().CoinsRewardCount));
    }
    Node().SetActive(false);
}

Task<> ResultPanel::Show() {
    Node().SetActive(true);
    const auto list = _resultSlotTemplate->Node().Parent()->Get<engine::UiRect>();
    for (const auto& slot : _slots) {
        // Each tween is awaited before the next starts, so four cards take about a second. The
        // layout is rebuilt on every update because the growing card changes the room it needs.
        co_await engine::TweenScale(slot, Vector3(1.f), 0.25f)
            .Eased(engine::Ease::OutBack)
            .Unscaled()
            .OnUpdate({list, [list] { engine::RebuildLayout(*list); }});
    }
}

}  // namespace core
