/*
 * Writes a set of faulty economy configs into one folder, checks them all in a single run, and
 * looks for every expected complaint in the output. A fault in one config must therefore not keep
 * the checker from reporting those in the others.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "support/run_program.h"
#include "support/temporary_folder.h"

namespace {

// Each pair holds a name, used as both file name and $type, and the fields without their outer
// braces. One config can carry several faults: two levels that each add a VehicleIndex of 1 lead
// to "adds up to 2", and rewards that begin at key 1 leave day 0 empty.
constexpr std::pair<const char*, const char*> FaultyConfigs[] = {
    {"AllLevelsConfig", R"("_levelsInfo": [{"_id": 1}])"},
    {"AllHeroesConfig", R"("_heroes": [{"_id": "Titan"}, {"_id": "Melee", "_grades": [{"_levels": [{}]}],
        "_isUnlockableForPrice": true, "_unlockPrice": {"_items": [{"_itemId": "coin"}, {"_itemId": "coin"}]}}])"},
    {"ItemsConfig", R"("_items": {})"},
    {"GachasConfig", R"("_configs": [{"_rewardsWeighted": [{"_weight": 0}]}])"},
    {"DailyBonusConfig", R"("_rewards": {"1": {"$type": "RewardInfiniteItem", "_itemId": "crystal"}})"},
    {"QuestsConfig", R"("_daily": [{"_id": "a", "_task": {"$type": "QuestTaskStartSession"}}],
        "_weekly": [{"_id": "a", "_task": {"$type": "QuestTaskAchieveGrade", "_count": 2}}])"},
    {"IdleConfig", R"("_vehicles": [{}, {}], "_locations": [{"_minSagaLevel": 4}, {}],
        "_levels": [{}, {"_addedIdleStats": {"VehicleIndex": 1}}, {"_addedIdleStats": {"VehicleIndex": 1}}])"}};

TEST(EconomyRulesTest, FindWhatWouldBreakTheLobby) {
    const support::TemporaryFolder folder;
    std::filesystem::create_directory(folder.Path() / "Configs");
    for (const auto& [name, fields] : FaultyConfigs) {
        std::ofstream(folder.Path() / "Configs" / name += ".json")
            << R"({"$type": ")" << name << "\", " << fields << '}';
    }

    const std::string output = support::RunProgram("holdout-check-content '" + folder.Path().string() + "'").Output;
    // Substrings are searched one by one, so the order of the complaints does not matter and
    // further ones do no harm.
    for (const char* complaint :
         {"level 0 has the id 1", "a new player needs a hero", "the Titan cannot be owned", "two or more levels",
          "the unlock lacks HeroCardMelee", "coin is named twice", "coin is not in ItemsConfig",
          "crystal is used in prices", "weights must be positive", "day 0 has no reward", "two quests have the id a",
          "a must be weekly", "a must have the target 1", "adds up to 2", "both bring a vehicle",
          "locations must ascend", "IdleResource has no production entry"}) {
        EXPECT_THAT(output, testing::HasSubstr(complaint));
    }
}

}  // namespace
