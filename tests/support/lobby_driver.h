#pragma once

#include "support/battle_driver.h"

namespace lobby {
class SagaMapController;
}

namespace support {

/// Walks the lobby as a player does, by taps alone. Each step throws when the game does not follow.
class LobbyDriver : public BattleDriver {
public:
    using BattleDriver::BattleDriver;

    /// Launches on a data folder without consent, gives it, and runs until the lobby is entered.
    void BootAndConsent();
    /// Sits through all that the lobby has queued and closes its popups. Gives their names in order. It follows
    /// tutorials too, but stops at the one that asks for the level to be started.
    std::vector<std::string> SettleLobby();

    /// The button that a tutorial has lifted above its veil, if any.
    static Ref<SceneObject> TutorialTarget();

    /// Runs until the button is there, uncovered and enabled, and then taps it.
    void TapWhenReady(std::string_view path);
    /// Taps, and waits until the next tap would count.
    void TapButton(const SceneObject& button);
    /// "Bank", "Heroes", "Map", "Idle" or "Quests".
    void OpenTab(std::string_view name);
    /// Looks into each tab that the player has, and ends on the map.
    void VisitTabs();
    void ZoomOutMap();
    /// Drags the zoomed-out map until the level's marker is in the middle of the view.
    void DragMapTo(int levelId);
    /// Zooms out, finds the level and zooms in on it, unless it is selected already.
    void SelectLevel(int levelId);
    /// Presses Start, buys energy if that is offered, and runs until play has begun.
    void StartSelectedLevel();

    static lobby::SagaMapController& Map();
    /// What the label at that path says.
    static std::string TextAt(std::string_view path);
    /// Whether a tap on the button at that path would reach it and count.
    static bool CanTap(std::string_view path);
    static bool CanTap(const SceneObject& button);

    /// Told of every button that this class is about to tap. It may run frames.
    std::function<void(const SceneObject& button)> BeforeTap;
};

}  // namespace support
