#pragma once

#include <filesystem>
#include <set>

#include "lobby_pilot.h"
#include "ui/localization/language.h"

namespace pilot {

/// Visits every screen, level and boss, saves a picture of each, and checks the texts on them. To get everywhere it
/// gives itself items and keeps its hero alive.
class Tour {
public:
    Tour(support::LobbyDriver& game, std::filesystem::path folder);

    void Run(localization::Language language);

    int Pictures() const { return static_cast<int>(_taken.size()); }
    /// Faulty labels, and the screens and bosses that the tour has missed.
    const std::set<std::string>& Faults() const { return _faults; }

private:
    void Arrive(localization::Language language);
    void SeeBattleScreens();
    void SeeEverySkillCard();
    void SeeLobby();
    void SeeHeroes();
    void SeePatrol();
    void SeeLevel(int levelId);
    void WatchLevel(int levelId);
    void NoteWhatWasMissed();

    /// A screen is photographed before its first tap, and a tutorial before each.
    void OnTapping(const SceneObject& button);
    /// Lets things come to rest for that long first. Does nothing for a name that has been taken.
    void Shoot(const std::string& name, double settleSeconds = 1.5);
    void Audit();

    support::LobbyDriver& _game;
    LobbyPilot _lobby;
    std::filesystem::path _folder;
    std::set<std::string> _taken;
    std::set<std::string> _seen;
    std::set<std::string> _faults;
};

}  // namespace pilot
