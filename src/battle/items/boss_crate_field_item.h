#pragma once

#include "battle/items/boss_crate_type.h"
#include "battle/items/field_item_base.h"

namespace core {

/// A boss's reward. While it lies out of sight, an arrow at the edge of the view points at it.
class BossCrateFieldItem final : public FieldItemBase {
public:
    static constexpr float OUTER_PADDING = 0.7f;
    static constexpr float INNER_PADDING_X = 0.9f;
    static constexpr float INNER_PADDING_Y = 1.8f;

    void Initialize(BossCrateType bossCrateType);
    Task<> StartCollect(Ref<SceneObject> root) override;
    void MyFixedUpdate() override;

private:
    void OnCollected(const Ref<SceneObject>& root) override;
    void OnDestroyed() override { engine::Destroy(_pointer); }

    Ref<SceneObject> _effect;
    Ref<SceneObject> _pointer;
    BossCrateType _bossCrateType = BossCrateType::Small;
    ENGINE_FIELDS(BossCrateFieldItem, FieldItemBase, _effect, _pointer, _bossCrateType)
};

}  // namespace core
