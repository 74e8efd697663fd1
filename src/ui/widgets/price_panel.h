#pragma once

#include "frame/prelude.h"
#include "progress/price.h"

namespace engine {
class Image;
class UiRect;
}  // namespace engine

namespace ui {

class LocalizedText;

/// One item of a price.
class PriceItemUI final : public Component {
public:
    void Initialize(const command_processor::Price& price, bool showNotEnough);

private:
    Ref<engine::Image> _icon;
    Ref<LocalizedText> _countText;
    Ref<LocalizedText> _notEnoughCountText;  // optional; lies over the count when the player cannot pay
    ENGINE_FIELDS(PriceItemUI, Component, _icon, _countText, _notEnoughCountText)
};

/// A price as a row of items.
class PricePanel final : public Component {
public:
    void Initialize(const command_processor::IPrice& price, bool showNotEnough);

private:
    Ref<PriceItemUI> _itemTemplate;
    Ref<engine::UiRect> _layout;
    ENGINE_FIELDS(PricePanel, Component, _itemTemplate, _layout)
};

}  // namespace ui
