#pragma once

#include <vector>

#include "skills/framework/skill_id.h"
#include "ui/ui_element.h"

// The cards of a level-up. Each reward card only shows its reward; its select twin can also be picked.

namespace engine {
class Image;
}
namespace ui {
class LocalizedText;
class UniversalButton;
}  // namespace ui

namespace core {

class SkillConfigBase;
class Skills;
class StarsPanel;
struct SkillsColors;

class SkillRewardSlot : public ui::UIElement {
public:
    void Initialize(SkillId id, int level);

private:
    Ref<StarsPanel> _level;
    Ref<ui::LocalizedText> _name;
    Ref<engine::Image> _icon;
    ENGINE_FIELDS(SkillRewardSlot, ui::UIElement, _level, _name, _icon)
};

class SkillSelectSlot final : public SkillRewardSlot {
public:
    /// Shows the level that the pick leads to.
    void Initialize(const Skills& skills, SkillId id, Callback<SkillId> onClick, const SkillsColors& colors);

private:
    /// A bonus shows the weapons that it can still turn into their super forms.
    void InitializePairedSkillIcon(const Skills& skills, const SkillConfigBase& skillConfig);

    Ref<ui::UniversalButton> _btn;
    Ref<ui::LocalizedText> _description;
    Ref<SceneObject> _pairedSkillsIconsContainer;
    std::vector<Ref<engine::Image>> _pairedSkillIcons;
    Ref<engine::Image> _background;
    ENGINE_FIELDS(SkillSelectSlot, SkillRewardSlot, _btn, _description, _pairedSkillsIconsContainer, _pairedSkillIcons,
                  _background)
};

class HealRewardSlot : public ui::UIElement {
public:
    void Initialize(int healPercents);

private:
    Ref<ui::LocalizedText> _titleText;
    Ref<ui::LocalizedText> _healPercentsText;
    ENGINE_FIELDS(HealRewardSlot, ui::UIElement, _titleText, _healPercentsText)
};

class HealSelectSlot final : public HealRewardSlot {
public:
    void Initialize(int healPercents, Callback<> onClick);

private:
    Ref<ui::UniversalButton> _btn;
    ENGINE_FIELDS(HealSelectSlot, HealRewardSlot, _btn)
};

class CoinsRewardSlot : public ui::UIElement {
public:
    void Initialize(int count);

private:
    Ref<ui::LocalizedText> _titleText;
    Ref<ui::LocalizedText> _countText;
    ENGINE_FIELDS(CoinsRewardSlot, ui::UIElement, _titleText, _countText)
};

class CoinsSelectSlot final : public CoinsRewardSlot {
public:
    void Initialize(int count, Callback<> onClick);

private:
    Ref<ui::UniversalButton> _btn;
    ENGINE_FIELDS(CoinsSelectSlot, CoinsRewardSlot, _btn)
};

}  // namespace core
