#pragma once

#include "skills/framework/skill_id.h"
#include "ui/ui_element.h"

namespace engine {
class Image;
}  // namespace engine
namespace ui {
class LocalizedText;
class TooltipPanel;
class UniversalButton;
}  // namespace ui

namespace lobby {

/// One of a hero's own skills. A tap tells what it does.
class HeroSkillSlot final : public ui::UIElement {
public:
    /// `None` hides the slot.
    void Initialize(core::SkillId id);

private:
    Ref<ui::UniversalButton> _btn;
    Ref<ui::LocalizedText> _name;
    Ref<engine::Image> _icon;
    Ref<ui::TooltipPanel> _tooltip;
    Ref<ui::LocalizedText> _tooltipText;
    ENGINE_FIELDS(HeroSkillSlot, ui::UIElement, _btn, _name, _icon, _tooltip, _tooltipText)
};

}  // namespace lobby
