/*
 * Prepares a goal item spawner by looking up its goal and bag item, then lets the derived class
 * act each time the cooldown runs out.
 */
#include "battle/loot/field_items_spawner_base.h"

#include "battle/core.h"
#include "battle/level/level_structure.h"
#include "engine/core/register.h"
#include "scenarios/level_director.h"

namespace core {

ENGINE_REGISTER(FieldItemsSpawnerBase)

void FieldItemsSpawnerBase::Initialize() {
    _cooldown.SetCooldown(Cooldown());
    // Starts the wait at once, so the first spawn comes one full cooldown after registration.
    _cooldown.OnAction();

    const std::string name = engine::ShortNameOf(typeid(*this));
    IsGoalValid = Core::Instance().LevelDirector().GetGoalInfo(_goalItem).Goal != nullptr;
    if (!IsGoalValid) engine::LogError("{} has invalid goal \"{}\"", name, _goalItem);
    Item = Core::Instance().LevelStructure().Scenario()->GetItem(_goalItem);
    if (!Item) engine::LogError("Can't find item \"{}\" which is needed for {}", _goalItem, name);
    InitializeInternal();
}

void FieldItemsSpawnerBase::Update() {
    // TryAction stands last so that an invalid spawner leaves the timer alone.
    if (IsGoalValid && Item && _cooldown.TryAction()) UpdateInternal();
}

}  // namespace core
