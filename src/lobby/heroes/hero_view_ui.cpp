/*
 * Loads a hero's model into the view and drives two animators in step, the model's own and the
 * view's. Initialize sets the starting state, and UpdateUnlockedState later plays the unlock once
 * when progress has moved on from the remembered flag.
 */
#include "lobby/heroes/hero_view_ui.h"

#include "engine/animation/state_graph.h"
#include "engine/core/register.h"
#include "frame/engine/asset_helper.h"
#include "frame/game_session.h"
#include "progress/heroes_helper.h"
#include "progress/player_progress.h"

namespace lobby {

ENGINE_REGISTER(HeroViewUI)

Task<> HeroViewUI::Initialize(configs::HeroId hero) {
    _config = &helpers::HeroesHelper::GetHeroConfig(hero);
    Node().SetName(engine::EnumName(hero));
    // Read before the model loads, so a hero unlocked during the wait still counts as locked here,
    // and the next UpdateUnlockedState can play the change.
    _isUnlocked = GameSession::PlayerProgress().HeroesState().IsHeroUnlocked(hero);

    for (SceneObject* previous : _viewLocator->Children()) previous->Destroy();
    _viewAnimator = co_await helpers::AssetHelper::InstantiateAsync<engine::StateGraph>(_config->UITemplateReference(),
                                                                                        _viewLocator);
    _animator->SetEnabled(!_config->IsComingSoon());
    _comingSoon->SetActive(_config->IsComingSoon());
    _lockView->SetActive(!_config->IsComingSoon());
    SetUnlocked();
    Fire("reset");
    co_await engine::NextFrame();
}

void HeroViewUI::UpdateUnlockedState() {
    // Until the first model has loaded there is no animator to drive.
    if (!_viewAnimator) return;
    if (!_isUnlocked && GameSession::PlayerProgress().HeroesState().IsHeroUnlocked(HeroId())) {
        // Remembering the unlock makes the trigger fire once; a further call only sets the bool.
        _isUnlocked = true;
        Fire("Unlock");
    } else {
        SetUnlocked();
    }
}

void HeroViewUI::SetUnlocked() {
    for (const auto& animator : {_viewAnimator, _animator}) animator->SetBool("IsUnlocked", _isUnlocked);
}

void HeroViewUI::Fire(std::string_view trigger) {
    for (const auto& animator : {_viewAnimator, _animator}) animator->SetTrigger(trigger);
}

}  // namespace lobby
