#pragma once

#include "frame/prelude.h"

namespace engine {
class Image;
}
namespace events {
struct HeroSelectedEvent;
}

namespace lobby {

/// The portrait of the hero who will go into the level. It only shows the hero: heroes are chosen on their own tab.
class SelectedHeroButton final : public Component {
public:
    void Initialize();
    void OnEvent(const events::HeroSelectedEvent&) { UpdateIcon().Forget(); }

private:
    Task<> UpdateIcon();

    Ref<engine::Image> _icon;
    ENGINE_FIELDS(SelectedHeroButton, Component, _icon)
};

}  // namespace lobby
