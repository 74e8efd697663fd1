// What the progress commands and the lobby's screens take for granted about the game-design data.

#include "check.h"
#include "frame/configs/all_heroes_config.h"
#include "frame/configs/all_levels_config.h"
#include "frame/configs/idle_config.h"
#include "frame/configs/items_config.h"
#include "frame/configs/main_config.h"
#include "progress/daily_bonus/daily_bonus_config.h"
#include "progress/gacha/gachas_config.h"
#include "progress/heroes_helper.h"
#include "progress/quests/quest_tasks.h"
#include "progress/rewards.h"

using namespace command_processor;
using namespace configs;
using engine::EnumName;

namespace {

// Goes through the steps of a hero's progress that are paid for, and requires the hero's own card
// in the price of each. Only the card's presence is checked, not its amount or what else the price
// holds.
void CheckHero(check::Content& content, const std::string& where, const HeroConfig& hero) {
    const ItemId card = helpers::HeroesHelper::GetHeroCardId(hero.Id());
    const auto requireCard = [&](const CompoundPrice& price, const std::string& step) {
        content.Require(FindEntry(price.Items(), card, &Price::ItemId), where, "the price of {} lacks {}", step,
                        EnumName(card));
    };
    // A hero that cannot be bought needs no card in an unlock price.
    if (hero.IsUnlockableForPrice()) requireCard(hero.UnlockPrice(), "the unlock");
    content.Require(!hero.Grades().empty(), where, "a hero needs a grade");
    for (std::size_t grade = 0; grade < hero.Grades().size(); ++grade) {
        const HeroGradeConfig& config = hero.Grades()[grade];
        // With a single level the loop below would find no paid step in the grade.
        content.Require(config.Levels().size() >= 2, where, "grade {} needs two or more levels", grade);
        // Nobody pays for the first grade, nor for the first level of a grade.
        if (grade > 0) requireCard(config.UpgradePrice(), fmt::format("grade {}", grade));
        // Numbers in complaints count from zero: "level 1 of grade 0" is the second level of the
        // first grade.
        for (std::size_t level = 1; level < config.Levels().size(); ++level) {
            requireCard(config.Levels()[level].UpgradePrice, fmt::format("level {} of grade {}", level, grade));
        }
    }
}

}  // namespace

CONTENT_RULE(LevelIdsRunFromZero) {
    // Taken by value, since Initialize changes the config and the loaded record should stay as it
    // was read.
    content.ForRecords<AllLevelsConfig>([&](const std::string& where, AllLevelsConfig levels) {
        if (levels.GetAllLevelIds().empty()) levels.Initialize();
        const std::vector<int>& ids = levels.GetAllLevelIds();
        content.Require(!ids.empty(), where, "there is no level");
        // Each id must equal its position, so gaps, repeats and a wrong order all show: 0, 1, 3
        // gives "level 2 has the id 3".
        for (int i = 0; i < std::ssize(ids); ++i)
            content.Require(ids[i] == i, where, "level {} has the id {}", i, ids[i]);
    });
}

CONTENT_RULE(HeroesCanBeOwnedAndUpgraded) {
    content.ForRecords<AllHeroesConfig>([&](const std::string& where, const AllHeroesConfig& heroes) {
        content.Require(!heroes.UnlockedHeroesByDefault().empty(), where, "a new player needs a hero");
        for (const HeroId id : heroes.UnlockedHeroesByDefault()) {
            content.Require(heroes.GetHeroConfig(id), where, "the default hero {} is not configured", EnumName(id));
        }
        for (const HeroConfig& hero : heroes.Heroes()) {
            content.Require(hero.Id() != HeroId::Titan, where, "the Titan cannot be owned");
            // The Titan has been reported already, and complaints about its prices would add
            // nothing.
            if (hero.Id() != HeroId::Titan) CheckHero(content, where + " " + EnumName(hero.Id()), hero);
        }
    });
}

CONTENT_RULE(PricesNameEachItemOnce) {
    content.ForRecords<CompoundPrice>([&](const std::string& where, const CompoundPrice& price) {
        std::set<ItemId> named;
        for (const Price& part : price.Items()) {
            // The insertion fails for an item seen before. An item named three times still gives
            // one line, because equal complaints are kept once.
            content.Require(named.insert(part.ItemId()).second, where, "{} is named twice", EnumName(part.ItemId()));
        }
    });
}

CONTENT_RULE(RewardedItemsAreConfigured) {
    // Every reward is held against each ItemsConfig found, so with several of them an item must be
    // in all.
    content.ForRecords<ItemsConfig>([&](const std::string&, const ItemsConfig& items) {
        const auto require = [&](const std::string& where, ItemId id) {
            content.Require(items.Get(id), where, "{} is not in ItemsConfig", EnumName(id));
        };
        // Serves both kinds of reward, which need nothing in common but ItemId().
        const auto requireRewarded = [&](const std::string& where, const auto& reward) {
            require(where, reward.ItemId());
        };
        content.ForRecords<RewardItem>(requireRewarded);
        content.ForRecords<RewardInfiniteItem>(requireRewarded);
        // Idle production names its items as map keys rather than in reward records, so they are
        // gathered separately.
        content.ForRecords<IdleConfig>([&](const std::string& where, const IdleConfig& idle) {
            for (const auto& [id, production] : idle.IdleItemProductionConfigs()) require(where, id);
            for (const auto& [id, weight] : idle.HeroCardRandomWeights()) require(where, id);
        });
    });
}

// An infinite item has no count, so every price in it would be refused.
CONTENT_RULE(NoPriceIsPaidInAnInfiniteItem) {
    // Filled from all prices and chests before the first reward is looked at, because a price may
    // be read after the reward it conflicts with.
    std::set<ItemId> paid;
    content.ForRecords<Price>([&](const std::string&, const Price& price) { paid.insert(price.ItemId()); });
    // Crystals and the chest's key item count as paid as soon as there is a chest, whether or not
    // a Price names them.
    content.ForRecords<GachaConfig>(
        [&](const std::string&, const GachaConfig& chest) { paid.insert({ItemId::crystal, chest.KeyItemId()}); });
    content.ForRecords<RewardInfiniteItem>([&](const std::string& where, const RewardInfiniteItem& reward) {
        content.Require(!paid.contains(reward.ItemId()), where, "{} is used in prices", EnumName(reward.ItemId()));
    });
}

CONTENT_RULE(EnergyRefills) {
    content.ForRecords<MainConfig>([&](const std::string& where, const MainConfig& config) {
        content.Require(config.SecondsForRefillOneLife() > 0, where, "a life must take time to refill");
        // Equality is enough: a maximum of 5 pays for a level at 5. With less, no amount of
        // waiting would let the player start one.
        content.Require(config.EnergyMax() >= config.StartLevelEnergyPrice(), where,
                        "full energy must pay for a level");
    });
}

CONTENT_RULE(ChestsHaveSomethingToDraw) {
    content.ForRecords<GachaConfig>([&](const std::string& where, const GachaConfig& chest) {
        content.Require(!chest.RewardsWeighted().empty(), where, "the chest is empty");
        // A weight of zero is refused as well as a negative one, so every listed set has a chance
        // to be drawn.
        for (const GachaReward& set : chest.RewardsWeighted())
            content.Require(set.Weight() > 0, where, "weights must be positive");
    });
}

CONTENT_RULE(QuestsCanBeAccomplished) {
    content.ForRecords<QuestsConfig>([&](const std::string& where, const QuestsConfig& config) {
        // Shared by both lists, so a daily and a weekly quest with the same id are caught too.
        std::set<std::string> ids;
        // The lists are visited by address, which lets the last check below tell the weekly one
        // from the daily one.
        for (const auto* quests : {&config.GetDailyQuests(), &config.GetWeeklyQuests()}) {
            for (const QuestConfig& quest : *quests) {
                content.Require(ids.insert(quest.ID()).second, where, "two quests have the id {}", quest.ID());
                const QuestTaskBase& task = quest.QuestTaskBase();
                // typeid compares the exact class of the task, so a class derived from one of
                // these two would not count as an achievement.
                const bool isAchievement =
                    typeid(task) == typeid(QuestTaskAchieveLevel) || typeid(task) == typeid(QuestTaskAchieveGrade);
                // Binds achievements only; other tasks may have any target.
                content.Require(!isAchievement || task.Count() == 1, where, "{} must have the target 1", quest.ID());
                content.Require(typeid(task) != typeid(QuestTaskStartSession) || quests == &config.GetWeeklyQuests(),
                                where, "{} must be weekly: a daily quest misses the day's first start", quest.ID());
            }
        }
    });
}

CONTENT_RULE(BonusDaysRunFromZero) {
    content.ForRecords<DailyBonusConfig>([&](const std::string& where, const DailyBonusConfig& bonus) {
        // Day 0 is asked for even when the config has no days, so an empty one is reported instead
        // of passing unnoticed.
        for (int day = 0; day < std::max(bonus.GetMaxDays(), 1); ++day) {
            content.Require(bonus.HasRewardForDay(day), where, "day {} has no reward", day);
        }
    });
}

CONTENT_RULE(IdleLevelsHaveTheirVehicles) {
    content.ForRecords<IdleConfig>([&](const std::string& where, const IdleConfig& idle) {
        const auto& levels = idle.Levels();
        content.Require(!levels.empty(), where, "there is no idle level");
        // Levels store what they add, so the vehicle at a level is a running sum. Starting at 0,
        // with 1, 0 and 1 added by the levels after the first, it goes 0, 1, 1, 2 and needs three
        // vehicles.
        int vehicle = idle.StartIdleStats().VehicleIndex;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // The first level's own addition is left out: the starting stats stand for that level.
            if (i > 0) vehicle += levels[i].AddedIdleStats().VehicleIndex;
            content.Require(vehicle >= 0 && vehicle < std::ssize(idle.Vehicles()), where,
                            "the levels' VehicleIndex adds up to {}, which is no vehicle", vehicle);
            // The test for the first level comes first, as it has none before it to look at.
            content.Require(i == 0 || !levels[i].IsSpecial() || !levels[i - 1].IsSpecial(), where,
                            "level {} and the one before it both bring a vehicle", i);
        }
    });
}

CONTENT_RULE(IdleListsAscend) {
    content.ForRecords<IdleConfig>([&](const std::string& where, const IdleConfig& idle) {
        // Equal neighbours pass: 1, 5, 5, 9 is in order, while 1, 9, 5 is not.
        content.Require(std::ranges::is_sorted(idle.Locations(), {}, &IdleLocationConfig::MinSagaLevel), where,
                        "the locations must ascend");
    });
    content.ForRecords<IdleEnemySpawnerConfig>([&](const std::string& where, const IdleEnemySpawnerConfig& spawner) {
        // Compared by the least number of assigned heroes alone, and here too equal neighbours
        // pass.
        content.Require(
            std::ranges::is_sorted(spawner.SpawnConfigs(), {}, &IdleEnemySpawnConfig::MinAssignedHeroesCount), where,
            "the spawn configs must ascend");
    });
}

CONTENT_RULE(IdleProducesItsMainItems) {
    content.ForRecords<IdleConfig>([&](const std::string& where, const IdleConfig& idle) {
        // Each of the three is reported by itself, so one run shows all that are missing.
        for (const ItemId id : {ItemId::coin, ItemId::IdleResource, ItemId::HeroCardAbstract}) {
            content.Require(idle.IdleItemProductionConfigs().contains(id), where, "{} has no production entry",
                            EnumName(id));
        }
        // An entry for HeroCardAbstract is not enough by itself; the weights of the hero cards are
        // a separate table and must not be empty.
        content.Require(!idle.HeroCardRandomWeights().empty(), where, "the hero cards have no weights");
    });
}
