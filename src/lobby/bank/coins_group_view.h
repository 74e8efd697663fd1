/*
 * Declares the coin shelf and its slots, where the group owns a template and hands each copy the
 * config it sells.
 */
#pragma once

#include "ui/ui_element.h"

namespace configs {
class BankItemConfig;
}  // namespace configs
namespace engine {
class Image;
class Label;
}  // namespace engine
namespace ui {
class UniversalButton;
}  // namespace ui

namespace lobby {

/// One pack of coins.
class BankItemView final : public ui::UIElement {
public:
    void Initialize(const configs::BankItemConfig& config);

private:
    void OnClick();

    Ref<engine::Image> _icon, _priceIcon;
    Ref<engine::Label> _priceCount, _count;
    Ref<ui::UniversalButton> _button;
    // Borrowed, not owned. It is null until Initialize, which also sets the button's callback, so
    // a click finds it set.
    const configs::BankItemConfig* _config = nullptr;
    ENGINE_FIELDS(BankItemView, ui::UIElement, _icon, _priceIcon, _priceCount, _count, _button)
};

class CoinsGroupView final : public ui::UIElement {
public:
    // Adds slots on each call without removing earlier ones, so it is meant for one call.
    void Initialize(const std::vector<configs::BankItemConfig>& items);

private:
    Ref<BankItemView> _ingameViewTemplate;
    ENGINE_FIELDS(CoinsGroupView, ui::UIElement, _ingameViewTemplate)
};

}  // namespace lobby
