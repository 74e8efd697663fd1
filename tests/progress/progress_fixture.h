#pragma once

#include "frame/configs/constants.h"
#include "frame/configs/item_id.h"
#include "frame/events/common_events.h"
#include "progress/base_command.h"
#include "progress/player_progress.h"
#include "services/analytics_fixture.h"

namespace support {

/// A session with the small economy of `fixtures/` and a new player: 2600 coins, 100 crystals, one card, five lives.
class ProgressFixture : public AnalyticsFixture {
protected:
    ProgressFixture() { Begin(); }

    /// Starts the game anew on a stored document, or on none.
    void Relaunch(const std::string& document);
    std::string Saved() const;

    /// Tests may write to the document directly, to set the stage.
    pp::PlayerProgress& Progress() { return *_progress; }
    int Count(configs::ItemId id) const { return _progress->ItemsState.GetItemCount(id); }
    void Give(configs::ItemId id, int count) {
        _progress->ItemsState.SetDelta(id, count, helpers::ItemChangeReason::Cheat);
    }
    int Lives() const { return _progress->EnergyState.GetCurrentLives(); }
    static void Pass(std::chrono::seconds time) { Clock::ShiftUtc(time); }

    /// Executes the command if it would run, and gives the name of its check's result.
    static std::string Attempt(const command_processor::BaseCommand& command);

    /// From now on, notes each such event as `describe` puts it.
    template <class Event, class Describe>
    void Hear(Describe describe) {
        _listeners.push_back(events::GlobalEventManager::Listen<Event>(
            [this, describe](const Event& event) { _heard.push_back(describe(event)); }));
    }
    template <class Event>
    void HearAs(const std::string& name) {
        Hear<Event>([name](const Event&) { return name; });
    }
    /// As "coin -5 HeroLevelUp".
    void HearItems();
    std::vector<std::string> TakeHeard() { return std::exchange(_heard, {}); }

private:
    void Begin(const std::string& document = {});

    pp::PlayerProgress* _progress = nullptr;
    std::vector<std::string> _heard;
    std::vector<Guard> _listeners;
};

}  // namespace support
