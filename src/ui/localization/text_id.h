/*
 * Gives names to lookup keys, so that a misspelt use fails to compile instead of reaching the
 * screen as a raw key. Each value must match a key in the localization tables exactly, case and
 * punctuation included. The compiler cannot check that: a value without an entry is only logged by
 * `LocalizationManager::GetText`, which then returns the key itself. A constant can be renamed
 * within the code alone, but a changed value needs the same change in the tables.
 */
#pragma once

namespace localization {

/// The text keys that several parts of the game name.
struct TextId final {
    // The dots only group the keys for readers. Lookup compares whole strings, so these entries
    // put nothing under "bank" or "bank.groupName".
    static constexpr const char* BankItemGroupName_Coin = "bank.groupName.coin";
    static constexpr const char* BankItemGroupName_Crystal = "bank.groupName.crystal";
    static constexpr const char* BankItemGroupName_Lootbox = "bank.groupName.lootbox";
    static constexpr const char* CommonTimerShortDays = "common.timer.short.days";
    static constexpr const char* CommonTimerShortHours = "common.timer.short.hours";
    static constexpr const char* CommonTimerShortMinutes = "common.timer.short.minutes";
    static constexpr const char* CommonTimerShortSeconds = "common.timer.short.seconds";
    static constexpr const char* TapToContinue = "tapToContinue";
    static constexpr const char* gameLoadingText = "gameloading.loading";
    static constexpr const char* LevelNumber = "lobbyUI.levelNumber";
    static constexpr const char* Energy = "energy";
    static constexpr const char* SettingsTitle = "settings";
    static constexpr const char* LevelLocked = "level.locked";
    static constexpr const char* Attention = "attention";
    static constexpr const char* BankNotAvaible = "bankNotAvailible";
    static constexpr const char* CheckInternet = "check_internet";
    static constexpr const char* Yes = "yes";
    static constexpr const char* Confirm_purchase_title = "confirm_purchase_title";
    static constexpr const char* Confirm_purchase_main = "confirm_purchase_main";
    static constexpr const char* CoinsReward = "reward.coins";
    static constexpr const char* HealReward = "reward.heal";
    static constexpr const char* Replay = "replay";
    static constexpr const char* Exit = "exit";
    static constexpr const char* Continue = "continue";
    static constexpr const char* Cancel = "cancel";
    // Name and key need not resemble each other; only the key takes part in the lookup.
    static constexpr const char* GoHome = "home.btn";
    static constexpr const char* YouWillLoseRewards = "you.will.lose.rewards";
    static constexpr const char* NewHero = "newHero";
    static constexpr const char* OK = "ok_btn";
    static constexpr const char* Nice = "nice";
    static constexpr const char* DayLabelForDailyBonus = "daily_bonus.day";
    static constexpr const char* LockText = "lock.text";
    static constexpr const char* PopupBankMoreText = "bank.more";
};

}  // namespace localization
