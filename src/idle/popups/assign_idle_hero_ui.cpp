/*
 * Shows the popup in which heroes are moved on and off the vehicle. Opening it makes a slot for
 * each seat of the current vehicle and an icon for each unlocked hero. A click runs a command that
 * changes the idle state, and Place then reads that state to decide where the icon belongs, so the
 * icons follow the state.
 */
#include "idle/popups/assign_idle_hero_ui.h"

#include <fmt/format.h>

#include "engine/canvas/image.h"
#include "engine/core/register.h"
#include "frame/configs/hero_config.h"
#include "frame/game_session.h"
#include "frame/utils/ui_utils.h"
#include "idle/idle_commands.h"
#include "idle/idle_helper.h"
#include "progress/heroes_helper.h"
#include "progress/player_progress.h"
#include "ui/widgets/localized_text.h"

namespace idle {

ENGINE_REGISTER(IdleHeroIcon)
ENGINE_REGISTER(IdleHeroSlot)
ENGINE_REGISTER(AssignIdleHeroUI)

Task<> IdleHeroIcon::Initialize(configs::HeroId heroId) {
    _heroId = heroId;
    // The hero must have a state, as the result is used without a null test.
    const int level = GameSession::PlayerProgress().HeroesState().GetHeroState(heroId)->GetCurrentLevelGlobal();
    _levelText->InitializeConstant(fmt::format("Lvl{}", level + 1));
    _button->SetCallback({this, [this] { OnClick(*this); }});

    // Hidden until its sprite is there. A failed load ends the task at the await, so the image
    // then stays hidden.
    _icon->Node().SetActive(false);
    co_await utils::UIUtils::SetSprite(_icon, helpers::HeroesHelper::GetHeroConfig(heroId).StartLevelIconReference());
    _icon->Node().SetActive(true);
}

void IdleHeroSlot::AddHeroIcon(SceneObject& icon) {
    icon.SetParent(_iconContainer);
    // Reset after the change of parent, so the icon sits at the slot container's origin in its
    // normal size.
    icon.SetLocalPosition(Vector3(0.f));
    icon.SetLocalScale(Vector3(1.f));
}

Task<> AssignIdleHeroUI::InitializeInternal() {
    for (const auto& button : {_backButton, _blackVeil})
        button->SetCallback({this, &AssignIdleHeroUI::TweenOutAndClose});

    for (int i = 0; i < IdleHelper::State().GetCurrentVehicleConfig().HeroSlotsCount(); ++i) {
        _heroSlots.push_back(Instantiate(_heroSlotTemplate, _assignedHeroesContainer));
    }
    _heroSlotTemplate->Node().SetActive(false);

    for (pp::IHeroState& hero : GameSession::PlayerProgress().HeroesState().Heroes()) {
        if (!hero.GetIsUnlocked()) continue;
        const Ref<IdleHeroIcon> icon =
            Instantiate(_heroIconTemplate, Ref<SceneObject>(_heroIconTemplate->Node().Parent()));
        // Set before Initialize, which wires the button to it and then waits for the sprite.
        icon->OnClick = {this, &AssignIdleHeroUI::OnIconClicked};
        // Icons load one after another, so they are placed in the order of Heroes().
        co_await icon->Initialize(hero.Id());
        Place(*icon);
    }
    _heroIconTemplate->Node().SetActive(false);
    co_await TweenInAsync();
}

void AssignIdleHeroUI::OnIconClicked(IdleHeroIcon& icon) {
    const configs::HeroId hero = icon.HeroId();
    const bool moved = IdleHelper::State().IsHeroAssigned(hero)
                           ? command_processor::UnassignIdleHeroCommand(hero).TryExecute()
                           : command_processor::AssignIdleHeroCommand(hero).TryExecute();
    // A refused command, such as removing the last hero, leaves the icon where it is. After a
    // successful one the state has already flipped, which is what Place relies on.
    if (moved) Place(icon);
}

void AssignIdleHeroUI::Place(IdleHeroIcon& icon) {
    if (IdleHelper::State().IsHeroAssigned(icon.HeroId())) {
        // Takes the first free slot, so a seat emptied in the middle is filled next, whatever the
        // order of the assigned heroes. With no free slot the icon does not move.
        const auto slot = std::ranges::find_if(_heroSlots, [](const auto& each) { return each->IsEmpty(); });
        if (slot != _heroSlots.end()) (*slot)->AddHeroIcon(icon.Node());
    } else {
        icon.Node().SetParent(_availableHeroesContainer, SceneObject::Keep::LocalPose);
    }
    // Counted after the move, so that it includes the icon just placed.
    _allHeroesAssignedText->SetActive(_availableHeroesContainer->ChildCount() == 0);
}

}  // namespace idle
