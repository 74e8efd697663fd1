#pragma once

#include "frame/prelude.h"

namespace engine {
class Image;
}
namespace events {
struct HeroSelectedEvent;
}
namespace ui {
class UniversalButton;
}

namespace lobby {

/// The portrait of the hero who will go into the level. It leads to the heroes' tab.
class SelectedHeroButton final : public Component {
public:
    void Initialize();
    void OnEvent(const events::HeroSelectedEvent&) { UpdateIcon().Forget(); }

private:
    Task<> UpdateIcon();

    Ref<engine::Image> _icon;
    Ref<ui::UniversalButton> _btn;
    ENGINE_FIELDS(SelectedHeroButton, Component, _icon, _btn)
};

}  // namespace lobby
