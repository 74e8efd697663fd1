/*
 * Spawns crates near the player on a cooldown, hands out what they contain, and steps the dropped
 * items and goal spawners. SetCrateParams has to run before crates appear, because the timer does
 * not exist until then. Contents and boss crate sizes are dealt from shuffled decks that start
 * over at their end, so the set counts hold exactly over each full round. Dropped items stay in
 * the active list from SpawnFieldItem until OnItemStartCollect removes them.
 */
#include "battle/loot/field_items_manager.h"

#include "battle/core.h"
#include "battle/core_constants.h"
#include "battle/items/field_item_base.h"
#include "battle/items/field_item_crate.h"
#include "battle/items/field_items_config.h"
#include "battle/level/level_map.h"
#include "battle/level/level_structure.h"
#include "battle/loot/field_items_spawner_base.h"
#include "engine/assets/assets.h"
#include "frame/configs/constants.h"
#include "frame/engine/random.h"

namespace core {

namespace {

// Radius of the circle that must be free of blockers around a new crate.
constexpr float CrateClearance = 0.5f;

/// Each kind as often as its count, in an order drawn from the level's random source.
template <class Kind>
std::vector<Kind> ShuffledDeck(const OrderedMap<Kind, int>& counts) {
    // Each entry gets a random key and sorting by key shuffles them. Counts A:2, B:1 with keys
    // 0.7, 0.2, 0.5 give the deck A, B, A.
    std::vector<std::pair<double, Kind>> keyed;
    for (const auto& [kind, count] : counts) {
        for (int i = 0; i < count; ++i) keyed.emplace_back(Core::Instance().Random().NextDouble(), kind);
    }
    // Compares keys alone, so Kind needs no ordering, and equal keys keep the order of the map.
    std::ranges::stable_sort(keyed, {}, &std::pair<double, Kind>::first);
    std::vector<Kind> deck;
    for (const auto& [key, kind] : keyed) deck.push_back(kind);
    return deck;
}

// Returns the entry at `next` and moves on, wrapping at the end: in a deck of three, index 2 is
// dealt and `next` becomes 0. The deck must not be empty, because its size is the divisor.
template <class Kind>
Kind Deal(const std::vector<Kind>& deck, std::size_t& next) {
    return deck[std::exchange(next, (next + 1) % deck.size())];
}

}  // namespace

// Defined here because the header only declares CooldownTimer, and its unique_ptr needs the full
// type to destroy it.
FieldItemsManager::FieldItemsManager() = default;
FieldItemsManager::~FieldItemsManager() = default;

void FieldItemsManager::FixedUpdate() {
    UpdateCratesSpawn();
    // One item that fails costs only its own step.
    for (const Ref<FieldItemBase>& item : _activeFieldItems) {
        if (item) engine::RunLogged([&] { item->MyFixedUpdate(); });
    }
    for (const auto& [goal, spawner] : _goalItemSpawners) {
        if (spawner) engine::RunLogged([&] { spawner->Update(); });
    }
}

void FieldItemsManager::UpdateCratesSpawn() {
    if (!_crateSpawnCooldown || !_crateSpawnCooldown->IsCool()) return;
    try {
        SpawnCrates();
    } catch (const NoSpawnLocators& error) {
        // The cooldown is not restarted on this path, so the error would come back at every step;
        // the flag lets it be logged once per manager.
        if (!std::exchange(_toldOfMissingLocators, true)) engine::LogError("{}", error.what());
    }
}

void FieldItemsManager::SpawnCrates() {
    const Core& core = Core::Instance();
    core.LevelMap()->GetFieldItemSpawnLocatorsNearPlayer(_spawnPoints, core.LevelStructure().CratesCountPerSpawn());
    const auto blockers = engine::LayerMask::Named({CoreConstants::LayerLevelObjects, CoreConstants::LayerFence,
                                                    CoreConstants::LayerAllies, CoreConstants::LayerEnemiesBlocker});
    for (const Vector3& spot : _spawnPoints) {
        if (!LevelMap::CheckForSpawnPossibility(spot, CrateClearance, blockers)) continue;
        SpawnCrateInPosition(spot).Forget();
        // Restarted only when a crate is placed. If all spots are blocked the timer stays cool and
        // the next step tries again.
        _crateSpawnCooldown->OnAction();
    }
}

Task<Ref<FieldItemCrate>> FieldItemsManager::SpawnCrateInPosition(Vector3 position) {
    Core::Cts().ThrowIfCancelled();
    const auto original =
        engine::Assets::Template(configs::Constants::FieldItemCrateTemplateKey)->Get<FieldItemCrate>();
    // Created inactive and switched on after Initialize, so the crate is not active while half set
    // up.
    const Ref<FieldItemCrate> crate = Instantiate(original, {.Position = position, .Active = false});
    co_await crate->Initialize();
    crate->Node().SetActive(true);
    co_return crate;
}

Task<Ref<FieldItemBase>> FieldItemsManager::SpawnNextRandomFiledItem(Vector3 position) {
    // Guards Deal, which cannot take an empty deck.
    if (_fieldItemsToSpawn.empty()) throw std::out_of_range("A crate broke before any contents were set");
    co_return co_await SpawnFieldItem(Deal(_fieldItemsToSpawn, _currentFieldItemIndex), position);
}

Task<Ref<FieldItemBase>> FieldItemsManager::SpawnFieldItem(FiledItemType itemType, Vector3 position) {
    // Nothing still uses up its turn in the deck, which is how a crate comes to hold no item.
    if (itemType == FiledItemType::Nothing) co_return nullptr;
    const AssetKey& key = Core::Instance().Constants().FieldItemsConfig->GetAssetReferenceByType(itemType);
    const Ref<FieldItemBase> item =
        Instantiate(engine::Assets::Template(key.Key)->Get<FieldItemBase>(), {.Position = position});
    // Crates are not entered here, so neither the step loop nor GetFieldItems sees them.
    _activeFieldItems.push_back(item);
    co_return item;
}

void FieldItemsManager::OnItemStartCollect(const FieldItemBase& fieldItem) {
    // From here on the item gets no more steps from the manager and is missing from GetFieldItems.
    std::erase_if(_activeFieldItems, [&](const auto& item) { return item.GetHandle() == fieldItem.GetHandle(); });
}

std::vector<Ref<FieldItemBase>> FieldItemsManager::GetFieldItems(std::span<const FiledItemType> itemTypes) const {
    std::vector<Ref<FieldItemBase>> found;
    std::ranges::copy_if(_activeFieldItems, std::back_inserter(found), [&](const Ref<FieldItemBase>& item) {
        return item && std::ranges::count(itemTypes, item->ItemType()) > 0;
    });
    return found;
}

void FieldItemsManager::SetCrateParams(float spawnCooldown,
                                       const OrderedMap<FiledItemType, int>& fieldItemTypesSpawnCounts) {
    _crateSpawnCooldown = std::make_unique<CooldownTimer>(spawnCooldown);
    _fieldItemsToSpawn = ShuffledDeck(fieldItemTypesSpawnCounts);
    // An index kept from a longer deck could lie past the end of the new one, such as 4 in a deck
    // of three.
    _currentFieldItemIndex = 0;
}

void FieldItemsManager::SetBossCrateParams(const OrderedMap<BossCrateType, int>& bossCrateTypesGiveCounts) {
    _bossCratesToGive = ShuffledDeck(bossCrateTypesGiveCounts);
    _currentBossCrateIndex = 0;
}

BossCrateType FieldItemsManager::GetNextRandomBossCrateType() {
    return _bossCratesToGive.empty() ? BossCrateType::Small : Deal(_bossCratesToGive, _currentBossCrateIndex);
}

void FieldItemsManager::SetGoalItemSpawner(const std::string& goal, Ref<FieldItemsSpawnerBase> spawner) {
    if (!spawner || goal.empty()) return;
    // A spawner already registered for this goal is replaced.
    _goalItemSpawners[goal] = spawner;
    spawner->Initialize();
}

void FieldItemsManager::ResetGoalItemSpawner(const std::string& goal) {
    _goalItemSpawners.erase(goal);
}

}  // namespace core
