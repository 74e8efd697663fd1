#pragma once

#include "battle/items/filed_item_type.h"
#include "frame/prelude.h"

namespace engine {
class Collider;
}

namespace core {

/// A pickup. Once a magnet has caught it, it flies to the collector, has its effect and is destroyed.
class FieldItemBase : public Component {
public:
    FiledItemType ItemType() const { return _itemType; }
    bool IsXp() const { return _itemType >= FiledItemType::XpSmall && _itemType <= FiledItemType::XpVeryBig; }
    bool IsCollecting() const { return _collecting; }

    /// Ends after the effect. An item that is already flying ignores the call.
    virtual Task<> StartCollect(Ref<SceneObject> root);
    /// Called by the loot manager while the item lies on the ground.
    virtual void MyFixedUpdate() {}

protected:
    virtual void OnCollected(const Ref<SceneObject>& root) = 0;

private:
    FiledItemType _itemType = FiledItemType::Nothing;
    Ref<engine::Collider> _collider2D;
    bool _collecting = false;
    ENGINE_FIELDS(FieldItemBase, Component, _itemType, _collider2D)
};

}  // namespace core
