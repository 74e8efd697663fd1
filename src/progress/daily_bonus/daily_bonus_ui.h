#pragma once

#include "ui/ui_popup_base.h"

namespace engine {
class Image;
}  // namespace engine

namespace lobby {

/// One day of the cycle.
class DailyBonusSlot final : public Component {
public:
    Task<> Initialize(int day, int currentDay);

private:
    Ref<ui::LocalizedText> _dayLabel;
    Ref<ui::LocalizedText> _rewardCount;
    Ref<engine::Image> _icon;
    Ref<SceneObject> _checkMark;
    Ref<SceneObject> _focus;
    ENGINE_FIELDS(DailyBonusSlot, Component, _dayLabel, _rewardCount, _icon, _checkMark, _focus)
};

/// The days of the bonus cycle. Its close button claims today's reward.
class DailyBonusUI final : public ui::UIPopupBase {
public:
    int SlotCount() const { return static_cast<int>(_slots.size()); }

private:
    Task<> InitializeInternal() override;
    Task<> Claim(int day);

    std::vector<Ref<DailyBonusSlot>> _slots;
    Ref<DailyBonusSlot> _todaySlot;
    ENGINE_FIELDS(DailyBonusUI, ui::UIPopupBase, _slots)
};

}  // namespace lobby
