/*
 * Feeds the game damaged versions of its own stored files and checks that it starts, plays and
 * repairs them. The fixture first plays a rich save into a temporary data folder and shuts down,
 * so that each test has sound files to spoil. Damage comes in two sorts: values that are valid
 * JSON but make no sense, and text broken at the level of bytes. Files are written while the game
 * is down, and the next Reboot or Restart reads them.
 */
#include <random>

#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "frame/fsm/lobby_state.h"
#include "frame/storage/json_helper.h"
#include "idle/idle_commands.h"
#include "progress/player_progress.h"
#include "soak.h"
#include "support/engine_test.h"
#include "support/lobby_driver.h"
#include "support/veteran.h"

namespace {

using configs::HeroId;
using engine::Json;
using support::Repeats;

constexpr std::string_view Save = "PlayerProgress";

// Gathers pointers to the values that are neither array nor object, at any depth. They point into
// the document itself, so it must outlive them, and its arrays and objects must not change size
// while they are in use. "$type" is left out because it names the kind of object rather than
// holding a value.
void CollectValues(Json& json, std::vector<Json*>& values) {
    if (json.IsArray()) {
        for (Json& element : json.AsArray()) CollectValues(element, values);
    } else if (json.IsObject()) {
        for (auto& [key, member] : json.AsObject()) {
            if (key != "$type") CollectValues(member, values);
        }
    } else {
        values.push_back(&json);
    }
}

/// Starts from the files of a player who has been everywhere.
class DamagedFiles : public support::TestOn<support::LobbyDriver> {
protected:
    DamagedFiles() {
        Boot();
        support::MakeVeteran(support::WinsToKnowEverything);
        // Two hours give the idle heroes something to produce, which the command then stores, so
        // that the save has idle items too.
        Clock::ShiftUtc(std::chrono::hours(2));
        command_processor::StoreProducedIdleItemsCommand().Execute();
        Shutdown();
    }

    std::string Read(std::string_view name) const { return engine::ReadFile(DataFolder() / name).value(); }
    void Write(std::string_view name, std::string_view bytes) const {
        engine::WriteFileAtomically(DataFolder() / name, bytes);
    }

    // Loads the files as they are, walks the lobby and enters a level with the hero that the save
    // names, so that a bad value has a chance to do harm wherever it is used. The shutdown at the
    // end writes the progress back.
    void VisitEverything() {
        Reboot();
        SettleLobby();
        // A save that has lost its tutorials is back at the first, which allows only the start button.
        if (!Find("Tutor1UI")) VisitTabs();
        StartLevel({.Hero = GameSession::PlayerProgress().HeroesState().CurrentHeroId()});
        Shutdown();
    }

    // Random number from 0 to count - 1; count must not be 0. The generator has a fixed seed, so a
    // test draws the same numbers in each run.
    size_t Below(size_t count) { return _random() % count; }

    /// Makes about one value in `rarity` senseless, but leaves it of its kind.
    std::string WithSenselessValues(std::string_view text, size_t rarity) {
        constexpr std::int64_t Integers[] = {0, -1, 1, 3, 99, 1000, INT_MAX, INT_MIN, INT64_MAX, INT64_MIN};
        constexpr double Fractions[] = {-1, 3e38, INFINITY, NAN};
        Json document = Json::Parse(text);
        std::vector<Json*> values;
        CollectValues(document, values);
        // Tells whether the document can still be loaded as progress. One without a "UserId" is
        // not a save, so it passes even when the loader refuses it; this lets the other stored
        // files go through the same function.
        const auto isReadable = [&] {
            try {
                return pp::PlayerProgress::FromJson(document), true;
            } catch (const engine::DataError&) {
                return !document.Find("UserId");
            }
        };
        for (Json* value : values) {
            // A rarity of 1 changes every value, 2 about half of them.
            if (Below(rarity) != 0) continue;
            const Json sound = *value;
            if (sound.IsBool()) {
                *value = !sound.AsBool();
            } else if (sound.IsString()) {
                *value = Below(2) == 0 ? "" : "{nothing}";
            } else {
                // A number without a point in its text is whole, so 12 is swapped for an integer
                // and 0.5 for a fraction.
                const bool isWhole = sound.Dump().find('.') == std::string::npos;
                *value = isWhole ? Json(Integers[Below(std::size(Integers))]) : Fractions[Below(std::size(Fractions))];
            }
            // Checked after each change, so a value that makes the save unreadable is put back
            // alone and the other changes stay. The result is a save that loads but makes no
            // sense.
            if (!isReadable()) *value = sound;
        }
        return document.Dump();
    }

    // Does one of six kinds of damage at a random place. The text must not be empty, since the
    // place is drawn below its size.
    std::string WithDamagedBytes(std::string text) {
        constexpr std::string_view Splinters[] = {"null", "[",  "{}", "1e999", "\"",   "\\ud800",
                                                  "\xFF", "[]", "-",  ",",     "true", "99999999999999999999"};
        const size_t at = Below(text.size());
        switch (Below(6)) {
            case 0:
                // Cut off as by an unfinished write; at 0 nothing is left.
                return text.substr(0, at);
            case 1:
                return text.erase(at, Below(40));
            case 2:
                return text.replace(at, 1, 1, static_cast<char>(Below(256)));
            case 3:
                // Either a UTF-16 mark in front of text that is not UTF-16, or nesting deep enough
                // to exhaust the stack of a parser that recurses without a limit.
                return Below(2) == 0 ? "\xFF\xFE" + text : std::string(100'000, '[');
            case 4:
                return text.insert(at, Splinters[Below(std::size(Splinters))]);
            default:
                // Swaps what follows the next colon, up to a comma or brace: in {"a":12,"b":3}
                // with the place at 1, the value starts at 5 and is 2 long, so 12 becomes, say,
                // null. With no colon ahead, the start is the end of the text and the splinter is
                // appended.
                const size_t value = std::min(text.find(':', at), text.size() - 1) + 1;
                return text.replace(value, text.find_first_of(",}", value) - value,
                                    Splinters[Below(std::size(Splinters))]);
        }
    }

private:
    std::mt19937_64 _random{1};
};

TEST_F(DamagedFiles, ASenselessSaveIsCopiedAsideAndRepairedOnce) {
    Reboot();
    Shutdown();
    // A sound save leaves no copy aside, so the one found later comes from the damage below.
    ASSERT_FALSE(exists(DataFolder() / "PlayerProgress.broken-1"));

    Json save = Json::Parse(Read(Save));
    save.Merge(Json::Parse(R"({
        "Language": 77,
        "ItemsState": {"_states": [{"_id": "coin", "_count": -5}, {"_id": "crystal", "_count": 321}]},
        "EnergyState": {"_livesRefillTimeEnd": 9223372036854775807},
        "LevelsState": {"_states": [{"_id": 0, "_isComplete": true}, {"_id": 1}, {"_id": 1}, {"_id": 2147483647}]},
        "HeroesState": {"_currentHeroId": 42, "_heroes": [
            {"_id": 42, "_isUnlocked": true}, {"_id": 1000, "_isUnlocked": true},
            {"_id": 1, "_isUnlocked": true, "_currentGrade": 99, "_currentLevelInGrade": -1}]},
        "IdleState": {"_assignedHeroes": [42, 1], "_storageItems": {"coin": "NaN", "HeroCardAbstract": 1e30}}})"));
    Write(Save, save.Dump());
    VisitEverything();
    // The visit repaired the save and wrote it back; this second start must find nothing left to
    // repair, hence no "broken-2".
    Reboot();

    EXPECT_EQ(Read("PlayerProgress.broken-1"), save.Dump());
    EXPECT_FALSE(exists(DataFolder() / "PlayerProgress.broken-2"));
    const pp::IPlayerProgress& progress = GameSession::PlayerProgress();
    EXPECT_GE(progress.ItemsState().GetItemCount(configs::ItemId::coin), 0);
    // A sound value next to a bad one survives. The visit may have earned more, so 321 is a lower
    // bound.
    EXPECT_GE(progress.ItemsState().GetItemCount(configs::ItemId::crystal), 321);
    // A refill that ends at the largest possible time would otherwise leave the player without
    // lives for good.
    EXPECT_GT(progress.EnergyState().GetCurrentLives(), 0);
    EXPECT_EQ(progress.LevelsState().GetCurrentLevel(), 1);
    // No hero has the id 42, so the choice falls back to Rifleman; 42 and 1000 do not count as
    // unlocked either.
    EXPECT_EQ(progress.HeroesState().CurrentHeroId(), HeroId::Rifleman);
    EXPECT_EQ(progress.HeroesState().UnlockedCount(), 2);
    EXPECT_EQ(progress.IdleState().AssignedHeroes(), std::vector{HeroId::Sniper});
}

TEST_F(DamagedFiles, AnEmptySaveIsANewPlayerAndNoDamage) {
    // Blanks hold no progress either, so they count as empty.
    for (const std::string_view empty : {"", "\xEF\xBB\xBF", "\xFF\xFE", " \r\n\t", "\xEF\xBB\xBF\n"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(empty)));
        Write(Save, empty);
        Reboot();
        // Level 0 marks a new player. The shutdown then writes a real save, which the next turn
        // replaces with its own blank text.
        EXPECT_EQ(GameSession::PlayerProgress().LevelsState().GetCurrentLevel(), 0);
        Shutdown();
        EXPECT_THAT(Errors(), testing::IsEmpty());
        EXPECT_FALSE(exists(DataFolder() / "PlayerProgress.broken-1"));
    }
}

TEST_F(DamagedFiles, APreferenceThatIsNoValueIsTheOnlyOneLost) {
    // The store keeps texts, and takes a number, as a hand-edited file may hold, by its digits.
    Write("preferences.json", R"({"gdpr_accepted": 1, "text": "yes", "list": ["no"], "nothing": null})");
    Restart();
    // Each unreadable entry is reported by its key and dropped, while its neighbours keep their
    // values.
    EXPECT_EQ(TakeErrors("Cannot read the preference \"list\""), 1);
    EXPECT_EQ(TakeErrors("Cannot read the preference \"nothing\""), 1);
    const engine::Preferences& preferences = engine::Platform::Preferences();
    EXPECT_EQ(preferences.GetInt("gdpr_accepted"), 1);
    EXPECT_EQ(preferences.GetText("text"), "yes");
    EXPECT_FALSE(preferences.Has("list"));

    Launch();
    // Waits for either screen, so that a lost consent shows up in the next check instead of as a
    // timeout.
    Expect("the lobby or the consent", [] { return IsIn<fsm::LobbyState>() || Find("GDPRUI"); });
    EXPECT_FALSE(Find("GDPRUI"));
}

TEST_F(DamagedFiles, NoSenselessValueInTheSaveStopsTheGameOrLogsAnError) {
    const std::string sound = Read(Save);
    for (int round = 0; round < Repeats(1); ++round) {
        // Each round starts from the sound save, with a rarity from 1 to 8: round 0 changes every
        // value, round 7 about one in eight.
        const std::string senseless = WithSenselessValues(sound, 1 + round % 8);
        SCOPED_TRACE(senseless);
        Write(Save, senseless);
        ASSERT_NO_THROW(VisitEverything());
        ASSERT_THAT(Errors(), testing::IsEmpty());
    }
}

TEST_F(DamagedFiles, DamagedTextIsReadAsASaveOrRefusedAsBadData) {
    const std::string sound = Read(Save);
    int refused = 0;
    const int rounds = Repeats(100);
    for (int round = 0; round < rounds; ++round) {
        try {
            // Writing the result back as JSON shows that what was accepted is also usable. An
            // exception other than DataError is not caught and fails the test.
            helpers::JsonHelper::Deserialize<pp::PlayerProgress>(WithDamagedBytes(sound)).ToJson();
        } catch (const engine::DataError&) {
            ++refused;
        }
    }
    // Both outcomes must occur; if all rounds ended alike, the damage would be too weak or too
    // strong to test anything.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, rounds);
}

TEST_F(DamagedFiles, TheGameStartsWhateverItsFilesHold) {
    Reboot();
    Advance(5.5);  // until the analytics have been saved
    Shutdown();
    Write("remote_settings.json", R"({"configs": {"settings": {"MaxEnemiesLimit": 200}}})");
    std::map<std::string, std::string> sound;
    for (const char* name : {"PlayerProgress", "qel_state.json", "qel_events.json", "session_tracker_state.json",
                             "preferences.json", "remote_settings.json"})
        sound[name] = Read(name);

    for (int round = 0; round < Repeats(2); ++round) {
        SCOPED_TRACE(round);
        // All six files are spoilt together, from the sound texts and not from what the last round
        // left: bytes in even rounds, values in odd ones.
        for (const auto& [name, text] : sound)
            Write(name, round % 2 == 0 ? WithDamagedBytes(text) : WithSenselessValues(text, 2));
        Restart();
        // An address that cannot be fetched, so that the stored copy is read.
        engine::Platform::Settings().Set("remoteConfigUrl", "none://settings");
        ASSERT_NO_THROW(StartLevel());
        Shutdown();
        // Complaints about unreadable files are expected here; any other error fails the round.
        for (const char* complaint : {"Can't parse", "Can't read", "Cannot read", "remote settings do not fit"})
            TakeErrors(complaint);
        ASSERT_THAT(Errors(), testing::IsEmpty());
    }
}

}  // namespace
