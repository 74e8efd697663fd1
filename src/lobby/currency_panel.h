#pragma once

#include "frame/configs/item_id.h"
#include "ui/ui_element.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
namespace events {
struct ItemCountChangedLogicEvent;
}

namespace lobby {

/// The icon and count of one item. Its screen tells it of changes.
class CurrencyPanel final : public ui::UIElement {
public:
    void Initialize();
    void UpdateCount();
    void OnItemCountChanged(const events::ItemCountChangedLogicEvent& event);
    void ChangeItemId(configs::ItemId id);

private:
    Ref<engine::Image> _icon;
    Ref<engine::Label> _count;
    configs::ItemId _itemId{};
    ENGINE_FIELDS(CurrencyPanel, UIElement, _icon, _count, _itemId)
};

}  // namespace lobby
