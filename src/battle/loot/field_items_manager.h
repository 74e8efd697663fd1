#pragma once

#include <optional>
#include <span>

#include "battle/items/boss_crate_type.h"
#include "battle/items/filed_item_type.h"
#include "frame/prelude.h"

namespace core {

class CooldownTimer;
class FieldItemBase;
class FieldItemCrate;
class FieldItemsSpawnerBase;

/// Places what lies on the ground to be picked up: enemies' drops, crates and their contents, and goal items.
class FieldItemsManager final : public Object {
public:
    FieldItemsManager();
    ~FieldItemsManager() override;

    void FixedUpdate();

    /// The templates are in memory, so these three finish inside the call. `Nothing` gives no item.
    Task<Ref<FieldItemBase>> SpawnFieldItem(FiledItemType itemType, Vector3 position);
    /// Drops the next entry of the crates' contents.
    Task<Ref<FieldItemBase>> SpawnNextRandomFiledItem(Vector3 position);
    Task<Ref<FieldItemCrate>> SpawnCrateInPosition(Vector3 position);

    void OnItemStartCollect(const FieldItemBase& fieldItem);
    /// The dropped items of those kinds that still lie on the ground.
    std::vector<Ref<FieldItemBase>> GetFieldItems(std::span<const FiledItemType> itemTypes) const;

    /// Crates come at the next step, and their contents repeat in one shuffled order.
    void SetCrateParams(float spawnCooldown, const OrderedMap<FiledItemType, int>& fieldItemTypesSpawnCounts);
    void SetBossCrateParams(const OrderedMap<BossCrateType, int>& bossCrateTypesGiveCounts);
    /// `Small` while no sizes are set.
    BossCrateType GetNextRandomBossCrateType();

    void SetGoalItemSpawner(const std::string& goal, Ref<FieldItemsSpawnerBase> spawner);
    void ResetGoalItemSpawner(const std::string& goal);

private:
    void UpdateCratesSpawn();
    void SpawnCrates();

    OrderedMap<std::string, Ref<FieldItemsSpawnerBase>> _goalItemSpawners;
    std::vector<Ref<FieldItemBase>> _activeFieldItems;
    std::vector<Vector3> _spawnPoints;
    std::unique_ptr<CooldownTimer> _crateSpawnCooldown;
    std::vector<FiledItemType> _fieldItemsToSpawn;
    std::size_t _currentFieldItemIndex = 0;
    std::vector<BossCrateType> _bossCratesToGive;
    std::size_t _currentBossCrateIndex = 0;
    bool _toldOfMissingLocators = false;
};

}  // namespace core
