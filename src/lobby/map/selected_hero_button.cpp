/*
 * Loads the selected hero's portrait once at the start and again on each hero selection event.
 */
#include "lobby/map/selected_hero_button.h"

#include "engine/canvas/image.h"
#include "engine/core/register.h"
#include "frame/events/common_events.h"
#include "frame/events/global_event_manager.h"
#include "frame/utils/ui_utils.h"
#include "progress/heroes_helper.h"

namespace lobby {

using events::GlobalEventManager;

ENGINE_REGISTER(SelectedHeroButton)

void SelectedHeroButton::Initialize() {
    GlobalEventManager::Subscribe<events::HeroSelectedEvent>(*this);
    UpdateIcon().Forget();
}

Task<> SelectedHeroButton::UpdateIcon() {
    // Hidden while the sprite loads, so that the old portrait does not stand in for the new
    // choice.
    Node().SetActive(false);
    co_await utils::UIUtils::SetSprite(_icon, helpers::HeroesHelper::GetSelectedHeroConfig().StartLevelIconReference());
    Node().SetActive(true);
}

}  // namespace lobby
