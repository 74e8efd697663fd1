#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "skills/framework/skill_id.h"
#include "ui/ui_element.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine
namespace ui {
class LocalizedText;
}

namespace core {

class StarsPanel;

/// What a boss crate holds, or pretends to.
struct CrateRewards {
    OrderedMap<SkillId, int> Skills;  // how many levels of each
    int Heals = 0;
    int Coins = 0;
};

/// One level of a skill that a crate has given.
class ResultSlot final : public ui::UIElement {
public:
    void Initialize(SkillId id, int level);

private:
    Ref<engine::Image> _icon;
    Ref<StarsPanel> _stars;
    Ref<ui::LocalizedText> _skillName;
    Ref<ui::LocalizedText> _skillDescription;
    ENGINE_FIELDS(ResultSlot, ui::UIElement, _icon, _stars, _skillName, _skillDescription)
};

/// A heal or some coins that a crate has given.
class CountableResultSlot final : public ui::UIElement {
public:
    void Initialize(std::shared_ptr<const engine::Sprite> icon, std::string_view nameKey, std::string amount);

private:
    Ref<engine::Image> _icon;
    Ref<ui::LocalizedText> _skillName;
    Ref<ui::LocalizedText> _skillDescription;
    ENGINE_FIELDS(CountableResultSlot, ui::UIElement, _icon, _skillName, _skillDescription)
};

/// The list of a crate's rewards, which pop in one after another.
class ResultPanel final : public Component {
public:
    /// Builds the list and hides it.
    void Initialize(const CrateRewards& rewards, const std::shared_ptr<const engine::Sprite>& healIcon,
                    const std::shared_ptr<const engine::Sprite>& coinIcon);
    Task<> Show();

private:
    template <class Slot>
    Slot& CreateSlot(const Ref<Slot>& slotTemplate);

    Ref<ResultSlot> _resultSlotTemplate;
    Ref<ResultSlot> _superSlotTemplate;
    Ref<CountableResultSlot> _countablePanel;
    std::vector<Ref<SceneObject>> _slots;
    ENGINE_FIELDS(ResultPanel, Component, _resultSlotTemplate, _superSlotTemplate, _countablePanel)
};

}  // namespace core
