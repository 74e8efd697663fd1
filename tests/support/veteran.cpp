/*
 * Gives the player the progress and goods of someone who has won the first levels, by running the
 * game's commands one after another; it runs no frames itself.
 */
#include "support/veteran.h"

#include "idle/idle_commands.h"
#include "progress/commands/level_commands.h"
#include "support/game_driver.h"

namespace support {

void MakeVeteran(int levelsWon) {
    using namespace command_processor;
    using enum configs::ItemId;

    // Levels count from 0, so 3 wins cover levels 0, 1 and 2.
    for (int level = 0; level < levelsWon; ++level) {
        ShowLevelUnlockAnimationCommand(level).TryExecute();
        CompleteLevelTaskCommand(level, 0).TryExecute();
        WinLevelCommand(level, 0, 0).Execute();
    }
    GameDriver::SkipTutorials({"1", "2", "3"});
    if (levelsWon >= WinsToKnowEverything) {
        // The default list adds tutorial 4, which stays open for a player with fewer wins.
        GameDriver::SkipTutorials();
        SetIdleWelcomeSeenCommand().Execute();
        AssignIdleHeroCommand(configs::HeroId::Rifleman).Execute();
    }

    GameDriver::GrantItem(coin, 2'000'000);
    for (const auto item : {crystal, IdleResource}) GameDriver::GrantItem(item, 20'000);
    for (const auto item : {HeroCardRifleman, HeroCardSniper, HeroCardMelee, HeroCardShotgun, HeroCardUniversal})
        GameDriver::GrantItem(item, 300);
    for (const auto item : {GachaKeyReward, GachaKeyHero, ReviveToken}) GameDriver::GrantItem(item, 3);
}

}  // namespace support
