#pragma once

#include "frame/configs/hero_config.h"
#include "ui/ui_element.h"

namespace engine {
class StateGraph;
}  // namespace engine

namespace lobby {

/// The shown hero's model on its stand.
class HeroViewUI final : public ui::UIElement {
public:
    Task<> Initialize(configs::HeroId hero);
    /// Plays the unlock once, if the hero has been unlocked since the view was built.
    void UpdateUnlockedState();

    const configs::HeroConfig& Config() const { return *_config; }
    configs::HeroId HeroId() const { return _config->Id(); }

private:
    void SetUnlocked();
    void Fire(std::string_view trigger);

    Ref<SceneObject> _viewLocator;
    Ref<engine::StateGraph> _animator;
    Ref<SceneObject> _comingSoon;
    Ref<SceneObject> _lockView;
    bool _isUnlocked = false;
    const configs::HeroConfig* _config = nullptr;
    Ref<engine::StateGraph> _viewAnimator;
    ENGINE_FIELDS(HeroViewUI, ui::UIElement, _viewLocator, _animator, _comingSoon, _lockView)
};

}  // namespace lobby
