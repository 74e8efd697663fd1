#pragma once

#include "frame/configs/item_id.h"
#include "frame/prelude.h"
#include "idle/idle_events.h"

namespace ui {
class LocalizedText;
class UniversalButton;
}  // namespace ui

namespace idle {

/// Shows how long the period has run, what is stored and how fast it grows, and takes the storage.
class IdleStorageTab final : public Component {
public:
    void Initialize();

    void OnEnabled() override;
    void OnEvent(const events::IdleHeroAssignedEvent&) { UpdateProductionSpeeds(); }
    void OnEvent(const events::IdleHeroUnassignedEvent&) { UpdateProductionSpeeds(); }
    void OnEvent(const events::StoredIdleItemsTakenEvent&);

private:
    using ItemTexts = OrderedMap<configs::ItemId, Ref<ui::LocalizedText>>;

    static void TakeItems();

    void UpdateTimer();
    void UpdatePeriodText();
    void UpdateTakeButton();
    void UpdateAllStoredItems();
    void UpdateProductionSpeeds();

    Ref<ui::UniversalButton> _takeItemsBtn;
    Ref<ui::UniversalButton> _chestButton;
    Ref<ui::UniversalButton> _addTimeBtn;
    ItemTexts _storedItemsTexts;
    ItemTexts _itemProductionSpeedTexts;
    Ref<ui::LocalizedText> _idlePeriodDurationText;
    ENGINE_FIELDS(IdleStorageTab, Component, _takeItemsBtn, _chestButton, _addTimeBtn, _storedItemsTexts,
                  _itemProductionSpeedTexts, _idlePeriodDurationText)
};

}  // namespace idle
