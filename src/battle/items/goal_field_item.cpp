/*
 * Gives a pickup its goal, points and sprite in Setup, and on collection credits the points and
 * shows them as a floating text. Setup has to run before the item is collected, since the goal and
 * points come from there.
 */
#include "battle/items/goal_field_item.h"

#include "battle/core.h"
#include "battle/managers/core_pooling_manager.h"
#include "characters/base/fx/damage_count_text_fx.h"
#include "engine/core/register.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "scenarios/level_director.h"

namespace core {

ENGINE_REGISTER(GoalFieldItem)

void GoalFieldItem::Setup(const level_scenarios::LevelScenario::Item& item, int points) {
    _goal = item.Goal;
    _points = points;
    if (!_renderer) return;
    // The skin with the highest score for these points wins, and the first one on a tie. Without
    // skins the bag icon stands in.
    const auto skin = std::ranges::max_element(
        item.Skins, {}, [points](const auto& candidate) { return candidate.GetSuitabilityScore(points); });
    _renderer->SetSprite(skin == item.Skins.end() ? item.BagProgressIcon : skin->Sprite);
}

void GoalFieldItem::OnCollected(const Ref<SceneObject>&) {
    Core::Instance().LevelDirector().AddGoalPoints(_goal, _points);
    const auto text = Core::Instance().PoolingManager().Take<DamageCountTextFx>("Core/FX/GoalItemPointsFx");
    text->Node().SetPosition(Node().Position() - Vector3(0, 1, 0));
    text->Initialize(_points);
}

void GoalFieldItem::OnDisabled() {
    _goal.clear();
    _points = 0;
}

}  // namespace core
