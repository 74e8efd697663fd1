#pragma once

#include "frame/prelude.h"
#include "scenarios/level_scenario.h"

namespace engine {
class SpriteRenderer;
}

namespace core {

/// The row of icons on the hero's back that shows how much of the level's goal items is being carried.
class PlayerBag final : public Component {
public:
    using Item = level_scenarios::LevelScenario::Item;

    void SetItems(std::vector<Item> items);
    void UpdateProgress();
    void OnGoalChanged(const std::string& goalId);

private:
    void OnEnabled() override;
    /// The index of the item in each filled slot.
    std::vector<std::size_t> FillSlots() const;

    std::vector<Ref<engine::SpriteRenderer>> _itemRenderers;
    std::vector<Item> _items;
    Guard _goalChanges;
    ENGINE_FIELDS(PlayerBag, Component, _itemRenderers)
};

}  // namespace core
