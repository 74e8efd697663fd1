#pragma once

#include "ui/ui_element.h"

namespace command_processor {
class BaseCommand;
}  // namespace command_processor
namespace configs {
class GachaConfig;
}  // namespace configs
namespace engine {
class Image;
class Label;
}  // namespace engine
namespace ui {
class LocalizedText;
class UniversalButton;
}  // namespace ui

namespace lobby {

/// One chest. It opens for a key if the player has one, otherwise for crystals, and a few times a day for a video.
class GachaBankItemView final : public ui::UIElement {
public:
    void Initialize(const configs::GachaConfig& config);
    void ReInitialize();
    const std::string& ID() const;

private:
    bool SetUpItemsButton();
    bool SetUpAdsButton();
    void OnKeysClick();
    void OnCrystalsClick();
    Task<> OnAdsClick();
    void Open(const command_processor::BaseCommand& claim) const;

    Ref<ui::LocalizedText> _name;
    Ref<engine::Image> _icon;
    Ref<ui::UniversalButton> _btnAds, _btnItems;
    Ref<engine::Label> _AdsRemainCount;
    const configs::GachaConfig* _config = nullptr;
    ENGINE_FIELDS(GachaBankItemView, ui::UIElement, _name, _icon, _btnAds, _btnItems, _AdsRemainCount)
};

class GachaGroupView final : public ui::UIElement {
public:
    void Initialize();
    void ReinitializeAllGachas();

private:
    Ref<GachaBankItemView> _slotTemplate;
    std::vector<Ref<GachaBankItemView>> _slots;
    ENGINE_FIELDS(GachaGroupView, ui::UIElement, _slotTemplate)
};

}  // namespace lobby
