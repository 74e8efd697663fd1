#pragma once

#include "battle/items/field_item_base.h"
#include "scenarios/level_scenario.h"

namespace engine {
class SpriteRenderer;
}

namespace core {

/// A pickup that is worth points toward one of the scenario's goals.
class GoalFieldItem final : public FieldItemBase {
public:
    void Setup(const level_scenarios::LevelScenario::Item& item, int points);
    const std::string& Goal() const { return _goal; }

private:
    void OnCollected(const Ref<SceneObject>& root) override;
    void OnDisabled() override;

    Ref<engine::SpriteRenderer> _renderer;
    int _points = 0;
    std::string _goal;
    ENGINE_FIELDS(GoalFieldItem, FieldItemBase, _renderer, _points, _goal)
};

}  // namespace core
