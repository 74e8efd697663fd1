#pragma once

#include "frame/configs/config_base.h"
#include "ui/ui_model.h"
#include "ui/ui_popup_base.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace ui {

struct BuyEnergyModel final : UIModel {
    explicit BuyEnergyModel(Callback<> onSuccess = {}) : OnSuccess(std::move(onSuccess)) {}

    /// Lets the opener try again after a purchase. A video does not run it.
    Callback<> OnSuccess;
};

/// One offer of the popup.
class BuyEnergySlot final : public Component {
public:
    void Initialize(Callback<> onClick, int buyEnergyCount, configs::Icon priceIcon, const std::string& priceText);

private:
    Ref<engine::Label> _energyCount;
    Ref<UniversalButton> _btn;
    Ref<engine::Image> _btnIcon;
    Ref<engine::Label> _btnText;
    ENGINE_FIELDS(BuyEnergySlot, Component, _energyCount, _btn, _btnIcon, _btnText)
};

/// Offers energy for crystals, and a little for a video while the day's allowance lasts. A player who cannot pay is
/// sent to the bank.
class BuyEnergyUI final : public UIPopupBase {
    Task<> InitializeInternal() override;
    void OnClickGems();
    void OnBankClosed();
    void Buy();
    Task<> OnClickAds();

    Ref<BuyEnergySlot> _slotForGems;
    Ref<BuyEnergySlot> _slotForAds;
    std::shared_ptr<BuyEnergyModel> _energyModel;
    ENGINE_FIELDS(BuyEnergyUI, UIPopupBase, _slotForGems, _slotForAds)
};

}  // namespace ui
