/*
 * Shows a skill by its level 1 data, whatever level the hero has reached, and opens the tooltip on
 * a tap.
 */
#include "lobby/heroes/hero_skill_slot.h"

#include "engine/canvas/image.h"
#include "engine/core/register.h"
#include "frame/utils/ui_utils.h"
#include "skills/framework/skill_config_base.h"
#include "ui/widgets/localized_text.h"
#include "ui/widgets/tooltip_panel.h"
#include "ui/widgets/universal_button.h"

namespace lobby {

ENGINE_REGISTER(HeroSkillSlot)

void HeroSkillSlot::Initialize(core::SkillId id) {
    Node().SetActive(id != core::SkillId::None);
    // An empty slot stops before the config lookup and keeps its old contents while hidden; a
    // later call with a real id shows it again.
    if (id == core::SkillId::None) return;

    const core::SkillData& first = core::SkillConfigBase::Of(id).LevelAt(1);
    _btn->SetCallback({_tooltip, &ui::TooltipPanel::ShowTooltip});
    utils::UIUtils::SetSprite(_icon, first.Icon()).Forget();
    _name->Initialize(first.Name());
    _tooltip->Initialize();
    _tooltipText->Initialize(first.Description());
}

}  // namespace lobby
