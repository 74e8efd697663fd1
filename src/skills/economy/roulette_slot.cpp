/*
 * Switches a roulette cell between lit and veiled, and fades its veil in at the end. Once a cell
 * is permanently selected, SetSelected no longer affects it, while DarkIn still does.
 */
#include "skills/economy/roulette_slot.h"

#include "engine/canvas/image.h"
#include "engine/core/register.h"
#include "engine/tween/tween.h"
#include "frame/utils/ui_utils.h"

namespace core {

ENGINE_REGISTER(RouletteSlot)

void RouletteSlot::SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
    _icon->SetSprite(std::move(sprite));
}

void RouletteSlot::SetIcon(const AssetKey& reference) {
    utils::UIUtils::SetSprite(_icon, reference).Forget();
}

void RouletteSlot::SetSelected(bool selected) {
    if (_isSelectedPermanent) return;
    _selection->SetActive(selected);
    _veil->Node().SetActive(!selected);
}

void RouletteSlot::SelectPermanent() {
    // The cell must be lit before the flag is set, since SetSelected returns early afterwards.
    SetSelected(true);
    _isSelectedPermanent = true;
}

void RouletteSlot::DarkIn() {
    _veil->Node().SetActive(true);
    // Starting from clear black makes the veil fade in rather than jump to its final shade.
    _veil->SetColor({0.f, 0.f, 0.f, 0.f});
    engine::TweenValue(_veil, &engine::Image::Color, &engine::Image::SetColor, _dark, 0.5f).Unscaled();
}

}  // namespace core
