#pragma once

#include <span>
#include <vector>

#include "skills/framework/skill_id.h"
#include "ui/ui_element.h"

namespace engine {
class Image;
}

namespace core {

class Skills;
struct SkillsColors;

/// A place that shows one of the skills that the hero owns.
class CollectedSkillSlot final : public ui::UIElement {
public:
    using Row = std::span<const Ref<CollectedSkillSlot>>;

    /// Shows the weapons in one row and all other skills in the other, as many as fit, and gives those that did not.
    static std::vector<SkillId> FillRows(const Skills& skills, Row active, Row passive, const SkillsColors& colors);

    void Initialize(const Skills& skills, SkillId id, const SkillsColors& colors);
    bool Inited() const { return _inited; }
    /// Frees the place. Its picture stays until it is filled again.
    void Reset() { _inited = false; }

private:
    /// Only once the picture has loaded, so that a place that was empty never shows a blank icon.
    void ShowIcon();

    Ref<engine::Image> _icon;
    Ref<engine::Image> _background;  // the icon's parent, unless named
    bool _inited = false;
    ENGINE_FIELDS(CollectedSkillSlot, ui::UIElement, _icon, _background)
};

}  // namespace core
