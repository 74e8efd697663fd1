#pragma once

#include "support/lobby_driver.h"

namespace configs {
class GachaConfig;
}

namespace pilot {

/// Does between two levels what a sensible player does, by taps alone. It looks at the saved progress only to learn
/// what the badges and price tags would tell.
class LobbyPilot {
public:
    /// `favourite` is the hero whom the player wants to play, once unlocked.
    LobbyPilot(support::LobbyDriver& game, configs::HeroId favourite) : _game(game), _favourite(favourite) {}

    /// Collects all that is due, and spends it.
    void RunErrands();
    /// From the win or defeat screen back to a lobby at rest.
    void LeaveResult();
    void StartLevel(int levelId);

    void ClaimQuests();
    void VisitShop();
    void TendPatrol();
    void TrainHeroes();

    /// Drags the list that holds the button until it can be tapped, and taps it.
    void ScrollAndTap(std::string_view path);

private:
    void TakeFreeCrystals();
    void OpenChests(const configs::GachaConfig& chest);
    void BuyCoinsIfShort();
    void SitThroughVideo();
    void FillSeats();
    void ShowHero(configs::HeroId hero);
    void BuyNextStep(configs::HeroId hero);
    configs::HeroId HeroInTraining() const;
    void ScrollTo(const SceneObject& node);

    support::LobbyDriver& _game;
    configs::HeroId _favourite;
};

}  // namespace pilot
