// A level's four files agree with each other, and its script asks for nothing that would fail or stall in play.

#include "battle/boss/fence_with_boss.h"
#include "battle/level/level_chunk.h"
#include "battle/level/level_map.h"
#include "battle/level/level_structure.h"
#include "battle/zones/battle_royale_manager.h"
#include "characters/boss/boss_behaviours.h"
#include "characters/boss/boss_controller.h"
#include "characters/boss/enemy_cycle_action_base.h"
#include "check.h"
#include "documents.h"
#include "engine/assets/load_asset.h"
#include "scenarios/level_scenario.h"

namespace {

using namespace check;
using engine::Assets;
using engine::Json;

/// The shape of the widest window that is not given bars.
constexpr float WidestAspect = 3.f / 4.f;
/// How late a boss may come after its time on the timeline, for the short waits before it.
constexpr float BossTimingSlack = 10.f;

// Ids in a level are relative to "Core/". Null stands for three cases alike: no such asset, an
// asset that is not a template, or a template whose root has no T.
template <class T>
Ref<T> InCore(const std::string& id) {
    const std::string key = "Core/" + id;
    return Assets::Exists(key) && Assets::IsTemplate(key) ? Assets::Template(key)->Get<T>() : nullptr;
}

/// Follows one level's script in the order in which it is written, which is taken for the order in which it runs.
class LevelCheck final {
public:
    // Members are initialised in the order of their declaration, and each of the last two is built
    // from the one before it: the key finds the document, and the document names the structure.
    // The initialisers must read _key, because the parameter has been moved from by then.
    LevelCheck(Content& content, std::string key)
        : _content(content),
          _key(std::move(key)),
          _config(Assets::Document(_key)),
          _structure(engine::LoadAsset<const core::LevelStructure>(TextOf(_config, "_reference"))) {}

    // The order of the steps matters. CheckGoals collects the goal keys and names that CheckScene
    // and CheckRecord look up, and the walk over the records counts the boss phases that
    // CheckBossTimings compares with the timings.
    void Run() {
        Require(_structure->Scenario() && _structure->GetLevelMap(), "a level needs a scenario and a scene");
        // The steps below dereference both, so a level that lacks one gets a single complaint and
        // no further checks.
        if (!_structure->Scenario() || !_structure->GetLevelMap()) return;
        const Json& scenario = Resolved(Resolved(_config.At("_reference")).At("_scenario"));
        CheckGoals(scenario);
        CheckScene(_structure->GetLevelMap().Key);
        // The crate flag and the set of zones carry over from one record to the next, so this walk
        // has to visit the records in the order of the script.
        ForObjects(scenario, [this](const Json& record) { CheckRecord(record); });
        CheckBossTimings(scenario);
    }

private:
    // Files each complaint under the level's key. The arguments are evaluated even when the check
    // holds, so they must be valid to compute in either case.
    template <class... Args>
    void Require(bool holds, fmt::format_string<Args...> complaint, Args&&... args) {
        _content.Require(holds, _key, complaint, std::forward<Args>(args)...);
    }

    void RequireGoalKey(const std::string& key) {
        Require(_goalKeys.contains(key), "no goal has the _uniqueId \"{}\"", key);
    }

    void RequireGoalName(const std::string& name) {
        Require(_goalNames.contains(name), "no goal has the _id \"{}\"", name);
    }

    // A goal goes by two names: the script and its _items refer to UniqueId, while the level's
    // tasks and the scene's listeners refer to Id. Only the first has to be unique.
    void CheckGoals(const Json& document) {
        const level_scenarios::LevelScenario& scenario = *_structure->Scenario();
        // The validators answer true when they find something wrong, hence the negation.
        Require(!scenario.ValidateRequiredGoals(), "{}", scenario.GetRequiredGoalsErrorMessage());
        Require(!scenario.ValidateOptionalGoals(), "{}", scenario.GetOptionalGoalsErrorMessage());
        for (const auto* goals : {&scenario.RequiredGoals(), &scenario.OptionalGoals()}) {
            for (const level_scenarios::Goal& goal : *goals) {
                // The insertion both fills the set and finds duplicates. Required and optional
                // goals share the set, so a key used once in each list is refused too.
                Require(_goalKeys.insert(goal.UniqueId()).second, "two goals share the key \"{}\"", goal.UniqueId());
                _goalNames.insert(goal.Id());
            }
        }
        for (const Json& item : ListOf(document, "_items")) RequireGoalKey(TextOf(item, "Goal"));
        if (const Json* tasks = _config.Find("_tasks")) {
            for (const auto& [index, task] : tasks->AsObject()) RequireGoalName(TextOf(task, "_id"));
        }
    }

    void CheckScene(const std::string& key) {
        const Ref<SceneObject> scene = Assets::Template(key);
        Require(static_cast<bool>(scene->Get<core::LevelMap>()), "the scene's root needs a LevelMap");
        // Inactive objects are searched as well, so an enemy that is switched off in the scene is
        // still found.
        Require(!scene->GetInChildren<core::EnemyControllerBase>(engine::Search::IncludeInactive),
                "enemies come from the scenario and cannot be placed in the scene");
        ForObjects(Assets::Document(key), [this](const Json& components) {
            if (const Json* listener = components.Find("LevelScenarioGoalListener")) {
                for (const Json& goal : ListOf(*listener, "_goals")) RequireGoalName(TextOf(goal, "Id"));
            }
        });
    }

    // Fields are looked up by name in records of every type, so a new kind of record that reuses
    // one of these names is checked without further code. Only rules that depend on the meaning of
    // a record ask for its type.
    void CheckRecord(const Json& record) {
        for (const char* field : {"_goal", "_targetGoal", "_operandA", "_operandB", "_goalItem"}) {
            if (record.Find(field)) RequireGoalKey(TextOf(record, field));
        }
        if (const std::string goal = TextOf(record, "_goalItem"); !goal.empty()) {
            Require(_structure->Scenario()->GetItem(goal), "the scenario's _items lack one for \"{}\"", goal);
        }

        const std::string_view type = TypeOf(record);
        // The flag is set when the walk reaches the record and is not cleared again, so it covers
        // the enemies that come later in the script but not those before.
        if (type == "SetBossCratesParams") _hasCrateSizes = true;
        if (type == "SpawnEnemy") CheckEnemy(TextOf(record, "_enemyId"));
        if (type == "SpawnBoss") CheckBosses(record);
        for (const char* field : {"_enemies", "_enemyWeights"}) {
            for (const Json& entry : ListOf(record, field)) CheckEnemy(TextOf(entry, "EnemyID"));
        }
        if (type == "SetSpawnRate") {
            // A record without the field counts as having a cooldown of 0.1 and passes. An
            // explicit 0 passes only while _enemyWeights is empty.
            Require(NumberOf(record, "_spawnCooldown", 0.1f) > 0.f || ListOf(record, "_enemyWeights").empty(),
                    "density spawning needs a cooldown above 0");
        }
        if (type == "DisableSpawnItems") {
            for (const Json& goal : ListOf(record, "_items")) RequireGoalKey(goal.AsString());
        }
        CheckZones(type, record);
    }

    // Beyond the enemy's existence, this checks that crates have their sizes by the time the enemy
    // can drop one. Once the sizes are set, that question is settled and the enemy's document need
    // not be walked.
    void CheckEnemy(const std::string& id) {
        const bool exists = static_cast<bool>(InCore<core::EnemyControllerBase>(id));
        Require(exists, "there is no enemy \"{}\"", id);
        if (!exists || _hasCrateSizes) return;
        ForObjects(Assets::Document("Core/" + id), [&](const Json& record) {
            for (const Json& table : ListOf(record, "_fieldItemsOnDie")) {
                Require(!table.Find("BossCrate"), "SetBossCratesParams must run before {} brings a crate", id);
            }
        });
    }

    // One record is one phase, however many bosses it brings, which is why the counter rises here
    // and not in the loop. Without a _bosses list the record names its single boss in _enemyKey.
    void CheckBosses(const Json& node) {
        ++_bossPhases;
        const Json::Array& bosses = ListOf(node, "_bosses");
        if (bosses.empty()) CheckEnemy(TextOf(node, "_enemyKey"));
        for (const Json& entry : bosses) {
            CheckEnemy(TextOf(entry, "EnemyKey"));
            const auto boss = InCore<core::BossController>(TextOf(entry, "EnemyKey"));
            const std::string cycle = TextOf(entry, "Behaviours");
            // CheckEnemy has already reported an enemy that does not exist, and without a cycle
            // there is nothing to compare with the boss.
            if (!boss || cycle.empty()) continue;
            const auto behaviours = engine::LoadAsset<const core::BossBehaviours>(cycle);
            for (const std::string& fault : boss->CycleFaults(behaviours->Cycle()))
                Require(false, "{}: {}", cycle, fault);
        }

        const std::string key = TextOf(node, "_fenceKey");
        const auto fence = InCore<core::FenceWithBoss>(key);
        Require(static_cast<bool>(fence), "there is no fence \"{}\"", key);
        if (!fence) return;
        const auto& locators = fence->Locators();
        // Counts the filled locators before the first empty one, so filled, filled, empty, filled
        // gives 2. The minimum of 1 below is for the boss from _enemyKey, which leaves the list
        // empty but still needs a place.
        const auto usable = std::ranges::find_if(locators, std::logical_not()) - locators.begin();
        Require(usable >= std::max<std::ptrdiff_t>(std::ssize(bosses), 1), "{} needs a locator for each boss", key);
    }

    // Replays the record's effect on _zones, which holds the ids that exist at this point of the
    // script. Ids are required before they are erased, so removing a zone that was never added is
    // reported.
    void CheckZones(std::string_view type, const Json& node) {
        const auto requireZone = [this](const std::string& id) {
            Require(_zones.contains(id), "there is no damage zone \"{}\" by then", id);
        };
        for (const Json& id : ListOf(node, "_zonesIds")) requireZone(id.AsString());
        if (type == "RemoveDamageZones") {
            // A record that leaves _allZones out removes everything.
            if (FlagOf(node, "_allZones", true)) _zones.clear();
            for (const Json& id : ListOf(node, "_zonesIds")) _zones.erase(id.AsString());
        }
        if (type != "AddDamageZone") return;
        // Existing zones go before the start point is looked up, so a record cannot start from a
        // zone that it removes itself. The new id is inserted after that, so it cannot be its own
        // start point either.
        if (FlagOf(node, "_removeExistingZones")) _zones.clear();
        if (FlagOf(node, "_useOtherZoneAsStartPoint")) requireZone(TextOf(node, "_startPointZoneId"));
        _zones.insert(TextOf(node, "_zoneId"));
        // Adding an id that is already present does not raise the count, because the zones are a
        // set.
        Require(std::ssize(_zones) <= core::BattleRoyaleManager::MaxZonesCount, "too many damage zones at once");
        Require(NumberOf(node, "_damageCooldown") > 0.f, "a damage zone without a cooldown hits in every frame");
    }

    void CheckBossTimings(const Json& scenario) {
        if (!_structure->ShowBossesProgress()) return;
        const auto timings = _structure->GetBossTimings();
        using Timing = core::LevelStructure::BossTiming;
        Require(std::ranges::is_sorted(timings, {}, &Timing::Time) && timings.back().Progress <= 1.f,
                "_bossTimings must rise and lie on the time bar");
        // A record with two bosses is one phase and needs one entry. Extra entries are allowed.
        Require(std::ssize(timings) >= _bossPhases, "_bossTimings needs an entry for each boss phase");

        const Json* root = scenario.Find("_root");
        // Due times are read from the direct children of a Timeline at the root. Under any other
        // root there is no time to compare.
        if (!root || TypeOf(*root) != "Timeline") return;
        for (const Json& entry : ListOf(*root, "_children")) {
            if (!entry.Find("Event") || TypeOf(entry.At("Event")) != "SpawnBoss") continue;
            const float due = NumberOf(entry, "Time");
            // Both ends count: a boss due at 60 s is matched by an entry from 60 to 70 s, but not
            // by one at 59 s, as a boss may come late and not early.
            const auto announces = [due](float time) { return time >= due && time <= due + BossTimingSlack; };
            Require(std::ranges::any_of(timings, announces, &Timing::Time), "_bossTimings lacks the boss at {} s", due);
        }
    }

    Content& _content;
    std::string _key;
    const Json& _config;
    std::shared_ptr<const core::LevelStructure> _structure;
    std::set<std::string> _goalKeys, _goalNames, _zones;
    bool _hasCrateSizes = false;
    int _bossPhases = 0;
};

// The largest zoom gives half the height of the view, so the result is the full width and height.
// A half height of 8 gives a view of 12 by 16.
Vector2 WidestView() {
    float halfHeight = 0.f;
    for (const auto& [zoom, size] : Assets::Document("Core/Constants").At("_cameraZoom").AsObject()) {
        halfHeight = std::max(halfHeight, size.AsFloat());
    }
    return 2.f * halfHeight * Vector2(WidestAspect, 1.f);
}

}  // namespace

CONTENT_RULE(LevelsHoldTogether) {
    for (const std::string& key : Assets::Keys("Levels/")) {
        // The folder may hold documents of other types, which are passed over. A fresh LevelCheck
        // for each level keeps goals, zones and counters from leaking into the next.
        if (TypeOf(Assets::Document(key)) == "LevelConfig") LevelCheck(content, key).Run();
    }
}

CONTENT_RULE(GroundCoversTheView) {
    const Vector2 view = WidestView();
    content.ForComponents<core::LevelMap>([&](const std::string& key, const core::LevelMap& map) {
        content.Require(!map.Chunks().empty(), key, "a map needs a chunk");
        if (map.Chunks().empty()) return;
        const auto bounds = map.GetLevelBounds();
        for (const int axis : {0, 1}) {
            // An axis is open when at least one side of its bounds reaches the largest float.
            // Bounds of -20 to 20 give 20, so that axis is closed and needs no check.
            if (std::max(-bounds.Min[axis], bounds.Max[axis]) < std::numeric_limits<float>::max()) continue;
            std::set<float> places;
            for (const auto& chunk : map.Chunks()) {
                // Chunks at the same coordinate count once, so four chunks in a square give two
                // places on either axis and pass.
                places.insert(chunk->Node().Position()[axis]);
                // With a view 12 wide, a chunk must be at least 24 wide.
                content.Require(chunk->Size()[axis] >= 2.f * view[axis], key, "a chunk must be twice the widest view");
            }
            content.Require(places.size() == 2, key, "an open axis needs two chunks along it");
        }
    });
    content.ForComponents<core::LevelChunk>([&](const std::string& key, const core::LevelChunk& chunk) {
        for (const auto& group : chunk.Decoration()) {
            content.Require(group.CountRange.y <= group.GetMaxCount(), key, "a group cannot show more than it has");
        }
    });
}
