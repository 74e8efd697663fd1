#include "progress/stored_ranges.h"

#include <set>

#include "engine/core/json.h"
#include "frame/configs/all_heroes_config.h"
#include "frame/configs/all_levels_config.h"
#include "frame/configs/configs.h"
#include "frame/game_session.h"
#include "frame/utils/time_helper.h"
#include "progress/player_progress.h"

namespace pp {
namespace {

using engine::Json;
using helpers::TimeHelper;

/// A date may lie this far ahead because of a timer, or of a clock that was set back.
constexpr std::int64_t DaysAhead = 366;
constexpr std::int64_t SecondsAhead = DaysAhead * TimeHelper::SecondsPerDay;
constexpr double MostCounted = 1e9;
constexpr double MostProduced = 1e8;
/// Cards are dealt one by one.
constexpr double MostCards = 1e5;
constexpr double MostHeroLevels = 1e4;

/// The fields of these names, wherever they are, hold from 0 to `Most`; a greater value becomes `Instead`.
struct Range {
    std::vector<std::string_view> Fields;
    double Most;
    double Instead = Most;
};

std::vector<Range> Ranges() {
    const auto now = static_cast<double>(TimeHelper::NowTotalSeconds());
    const auto today = static_cast<double>(TimeHelper::NowTotalDays());
    return {{{"RegDate", "CurrentSessionTimeStamp", "PreviousSessionTimeStamp", "_infiniteTimeEnd",
              "_livesRefillTimeEnd", "_infinitуLivesTimeEnd", "_lastAdClaimTimestamp", "_lastFreeClaimTimestamp",
              "_idlePeriodStartTime", "_lastProducedItemsStoredTime"},
             now + SecondsAhead,
             now},
            {{"_lastClaimedDay", "_dayOfLastSpawnDaily", "_dayOfLastSpawnWeekly"}, today + DaysAhead, today},
            {{"_addedProductionTime"}, SecondsAhead, 0},
            {{"_count", "_counter", "_extraLives"}, std::numeric_limits<int>::max()},
            {{"_adViewCount", "_attempts", "_bestSeconds", "_claimedTimes"}, MostCounted},
            {{"_currentLevelGlobal"}, MostHeroLevels},
            {{"_taskStatus"}, static_cast<double>(LevelTaskStatus::Claimed)},
            {{"CoinsRate", "IdleResourcesRate", "_storageItems"}, MostProduced},
            {{"HeroCardsRate", "HeroCardAbstract"}, MostCards}};
}

void Fit(Json& number, const Range& range) {
    const double value = number.AsDouble();
    if (value >= 0 && value <= range.Most) return;
    number = static_cast<std::int64_t>(value > range.Most ? range.Instead : 0);
}

/// A map's values have the range of the map, unless their key names another.
void FitAll(Json& value, const std::vector<Range>& ranges, const Range* range) {
    if (value.IsArray()) {
        for (Json& element : value.AsArray()) FitAll(element, ranges, range);
    } else if (value.IsObject()) {
        for (auto& [key, member] : value.AsObject()) {
            const auto named =
                std::ranges::find_if(ranges, [&](const Range& each) { return std::ranges::count(each.Fields, key); });
            FitAll(member, ranges, named == ranges.end() ? range : &*named);
        }
    } else if (range) {
        Fit(value, *range);
    }
}

/// Of records with the same id, the first is the one that the game has been using.
void KeepKnown(Json* records, const std::function<bool(int)>& isKnown) {
    if (!records) return;
    std::set<int> seen;
    std::erase_if(records->AsArray(), [&](const Json& record) {
        const auto id = static_cast<int>(record.At("_id").AsInteger());
        return !isKnown(id) || !seen.insert(id).second;
    });
}

}  // namespace

void FitToStoredRanges(Json& document) {
    FitAll(document, Ranges(), nullptr);

    const configs::Configs& configs = GameSession::Configs();
    KeepKnown(document.Find("HeroesState")->Find("_heroes"), [&](int id) {
        return std::ranges::count(configs.AllHeroes().Heroes(), configs::HeroId{id}, &configs::HeroConfig::Id) > 0 &&
               configs::HeroId{id} != configs::HeroId::Titan;
    });
    // The migration gives old players a level -1.
    KeepKnown(document.Find("LevelsState")->Find("_states"),
              [&](int id) { return id == -1 || configs.AllLevelsConfig().Exists(id); });
    if (Json* storage = document.Find("IdleState")->Find("_storageItems")) {
        std::erase_if(storage->AsObject(),
                      [](const auto& item) { return !engine::ParseEnum<configs::ItemId>(item.first); });
    }
}

}  // namespace pp
