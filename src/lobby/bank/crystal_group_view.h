#pragma once

#include "ui/ui_element.h"

namespace engine {
class Label;
}  // namespace engine
namespace ui {
class UniversalButton;
}  // namespace ui

namespace lobby {

/// The bank's bonus of crystals, however it is earned.
class BonusOfferViewBase : public ui::UIElement {
public:
    virtual void Initialize();

protected:
    virtual Task<> OnClick() = 0;
    /// Flies the crystals to the lobby's counter with input blocked, and runs `claim` as the first arrives.
    Task<> Collect(Callback<> claim);

private:
    Ref<engine::Label> _count;
    Ref<ui::UniversalButton> _button;
    ENGINE_FIELDS(BonusOfferViewBase, ui::UIElement, _count, _button)
};

class FreeBankOfferView final : public BonusOfferViewBase {
    Task<> OnClick() override;

    ENGINE_FIELDS(FreeBankOfferView, BonusOfferViewBase)
};

class AdBankOfferView final : public BonusOfferViewBase {
public:
    void Initialize() override;

private:
    Task<> OnClick() override;

    Ref<engine::Label> _adViews;
    ENGINE_FIELDS(AdBankOfferView, BonusOfferViewBase, _adViews)
};

/// Shows the day's free bonus, or after that the one for a video, or neither.
class CrystalGroupView final : public ui::UIElement {
public:
    void Initialize() { CalculateBonusSlot(); }
    void CalculateBonusSlot();

private:
    Ref<FreeBankOfferView> _freeBankOfferView;
    Ref<AdBankOfferView> _adsBankOfferView;
    ENGINE_FIELDS(CrystalGroupView, ui::UIElement, _freeBankOfferView, _adsBankOfferView)
};

}  // namespace lobby
