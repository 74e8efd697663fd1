#pragma once

#include "frame/prelude.h"

namespace command_processor {
class RewardBase;
class RewardDescription;
}  // namespace command_processor
namespace engine {
class Image;
class Label;
}  // namespace engine

namespace ui {

/// One reward, as an icon and a count.
class RewardSlot final : public Component {
public:
    void Initialize(const command_processor::RewardBase& reward);
    /// Adds a copy of this hidden slot beside it that shows the reward.
    Ref<RewardSlot> CreateSlot(const command_processor::RewardBase& reward);
    /// Grows from nothing, on unscaled time, while its neighbours make room.
    Task<> PopIn(float seconds = 0.35f);

private:
    Task<> LoadIcon(command_processor::RewardDescription description);

    Ref<engine::Image> _icon;
    Ref<engine::Label> _count;
    ENGINE_FIELDS(RewardSlot, Component, _icon, _count)
};

}  // namespace ui
