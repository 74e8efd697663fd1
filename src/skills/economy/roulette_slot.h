#pragma once

#include <memory>

#include "ui/ui_element.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

namespace core {

/// One cell of the boss crate's roulette, either lit or veiled.
class RouletteSlot final : public ui::UIElement {
public:
    void SetIcon(std::shared_ptr<const engine::Sprite> sprite);
    void SetIcon(const AssetKey& reference);

    bool IsSelected() const { return _selection->IsActiveSelf(); }
    void SetSelected(bool selected);
    /// Stays lit from now on, while the light runs over it.
    void SelectPermanent();
    void DarkIn();

private:
    Ref<engine::Image> _icon;
    Ref<SceneObject> _selection;
    Ref<engine::Image> _veil;
    Color _dark{0.f, 0.f, 0.f, 0.5f};
    bool _isSelectedPermanent = false;
    ENGINE_FIELDS(RouletteSlot, ui::UIElement, _icon, _selection, _veil, _dark)
};

}  // namespace core
