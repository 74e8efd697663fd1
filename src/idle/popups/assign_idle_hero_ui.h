#pragma once

#include <vector>

#include "frame/configs/hero_id.h"
#include "ui/ui_popup_base.h"

namespace idle {

/// A hero's portrait and level, to be tapped onto the vehicle or off it.
class IdleHeroIcon final : public Component {
public:
    Task<> Initialize(configs::HeroId heroId);
    configs::HeroId HeroId() const { return _heroId; }

    Callback<IdleHeroIcon&> OnClick;

private:
    Ref<engine::Image> _icon;
    Ref<ui::LocalizedText> _levelText;
    Ref<ui::UniversalButton> _button;
    configs::HeroId _heroId{};
    ENGINE_FIELDS(IdleHeroIcon, Component, _icon, _levelText, _button)
};

/// One seat of the vehicle, as the popup shows it.
class IdleHeroSlot final : public Component {
public:
    bool IsEmpty() const { return _iconContainer->ChildCount() == 0; }
    void AddHeroIcon(SceneObject& icon);

private:
    Ref<SceneObject> _iconContainer;
    ENGINE_FIELDS(IdleHeroSlot, Component, _iconContainer)
};

/// Seats heroes on the vehicle and takes them off again.
class AssignIdleHeroUI final : public ui::UIPopupBase {
public:
    /// The first hero who is not seated. Throws when there is none.
    Ref<SceneObject> GetAvailableHeroIcon() const { return _availableHeroesContainer->Child(0); }

private:
    Task<> InitializeInternal() override;
    void OnIconClicked(IdleHeroIcon& icon);
    /// Puts the icon where its hero now is: in the first empty slot, or last among the available ones.
    void Place(IdleHeroIcon& icon);

    Ref<SceneObject> _availableHeroesContainer;
    Ref<SceneObject> _assignedHeroesContainer;
    Ref<IdleHeroIcon> _heroIconTemplate;
    Ref<IdleHeroSlot> _heroSlotTemplate;
    Ref<ui::UniversalButton> _backButton;
    Ref<SceneObject> _allHeroesAssignedText;
    std::vector<Ref<IdleHeroSlot>> _heroSlots;
    ENGINE_FIELDS(AssignIdleHeroUI, UIPopupBase, _availableHeroesContainer, _assignedHeroesContainer, _heroIconTemplate,
                  _heroSlotTemplate, _backButton, _allHeroesAssignedText)
};

}  // namespace idle
