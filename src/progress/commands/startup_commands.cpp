/*
 * Prepares the player's progress at start-up: fills a new document, repairs or migrates a stored
 * one, and notes the session. The commands share helpers that guarantee a level and a hero, and
 * that fit hero grades and levels to the configs. Order matters within them, since a hero has to
 * exist before it can be selected, fitted or used to look up a price.
 */
#include "progress/commands/startup_commands.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/register.h"
#include "frame/configs/all_heroes_config.h"
#include "frame/configs/all_levels_config.h"
#include "frame/configs/configs.h"
#include "frame/game_session.h"
#include "frame/services/device_helper.h"
#include "frame/utils/time_helper.h"
#include "progress/clamp_index.h"
#include "progress/heroes_helper.h"
#include "progress/player_progress.h"
#include "progress/requirement_checks.h"
#include "progress/rewards.h"
#include "progress/stored_ranges.h"

namespace command_processor {

using configs::ItemId;
using helpers::HeroesHelper;
using helpers::ItemChangeReason;

ENGINE_REGISTER(InitialCommand, "CommandProcessor.Commands.InitialCommand")
ENGINE_REGISTER(RepairProgressCommand, "CommandProcessor.Commands.RepairProgressCommand")
ENGINE_REGISTER(MigrateCommand, "CommandProcessor.Commands.MigrateCommand")
ENGINE_REGISTER(PlayerProgressValidatorCommand, "CommandProcessor.Commands.PlayerProgressValidatorCommand")
ENGINE_REGISTER(NewSessionCommand, "CommandProcessor.Commands.NewSessionCommand")

namespace {

constexpr int StartingCoins = 2500;
constexpr int StartingCrystals = 100;

// Fills only what is absent, so a document that has a valid current level and at least one hero
// passes through unchanged.
void EnsureLevelAndHero(pp::PlayerProgress& progress) {
    if (progress.LevelsState.IsEmpty() || progress.LevelsState.GetCurrentLevel() < 0) {
        const std::vector<int>& ids = GameSession::Configs().AllLevelsConfig().GetAllLevelIds();
        // Taking the minimum of an empty range is undefined, so an empty config has to stop here.
        if (ids.empty()) throw std::logic_error("No level is configured");
        progress.LevelsState.UnlockLevel(std::ranges::min(ids)).SetUnlockAnimationShown();
    }
    if (progress.HeroesState.Heroes().empty()) {
        const auto& heroes = GameSession::Configs().AllHeroes().UnlockedHeroesByDefault();
        for (const configs::HeroId heroId : heroes) progress.HeroesState.UnlockHero(heroId);
        // The first default hero becomes the current one; at() throws if the config unlocks none.
        progress.HeroesState.SetCurrentHero(heroes.at(0));
    }
}

// The grade is fitted first because the list of levels is looked up by it; a grade outside the
// config would make at() throw.
void FitToConfig(pp::HeroState& hero, const configs::HeroConfig& config) {
    hero.MigrateCurrentGrade(pp::ClampIndex(hero.GetCurrentGrade(), config.Grades()));
    const auto& levels = config.Grades().at(hero.GetCurrentGrade()).Levels();
    hero.MigrateCurrentLevelInGrade(pp::ClampIndex(hero.GetCurrentLevelInGrade(), levels));
}

void FitHeroesToConfigs(pp::PlayerProgress& progress) {
    for (const configs::HeroConfig& config : GameSession::Configs().AllHeroes().Heroes()) {
        // Heroes without a state are skipped, so fitting does not create any.
        if (pp::HeroState* hero = progress.HeroesState.GetHeroState(config.Id())) FitToConfig(*hero, config);
    }
}

// Falls back to the first default hero, creating its state if needed. The other heroes keep
// theirs.
void EnsureCurrentHeroIsOwned(pp::HeroesState& heroes) {
    if (heroes.IsHeroUnlocked(heroes.CurrentHeroId())) return;
    const configs::HeroId first = GameSession::Configs().AllHeroes().UnlockedHeroesByDefault().at(0);
    heroes.GetOrCreateHeroState(first).SetIsUnlocked(true);
    heroes.SetCurrentHero(first);
}

}  // namespace

void InitialCommand::ExecuteInternal() const {
    pp::PlayerProgress& progress = PlayerProgress();
    EnsureLevelAndHero(progress);
    RewardItem(ItemId::coin, StartingCoins).Apply(progress, ItemChangeReason::Initial);
    RewardItem(ItemId::crystal, StartingCrystals).Apply(progress, ItemChangeReason::Initial);
    // Null when the hero has no next level, and then nothing more is granted. Otherwise the price
    // is added to the purse: one of 300 coins would bring the 2500 granted above to 2800.
    if (const auto* level = HeroesHelper::GetNextLevel(progress.HeroesState.CurrentHeroId())) {
        for (const auto& [itemId, count] : level->UpgradePrice.ToDictionary()) {
            RewardItem(itemId, count).Apply(progress, ItemChangeReason::Initial);
        }
    }
}

void RepairProgressCommand::ExecuteInternal() const {
    pp::PlayerProgress& progress = PlayerProgress();
    // The ranges are fitted on the JSON form, and the result is read back over the same progress
    // object, so the reference stays good for the steps below.
    engine::Json document = progress.ToJson();
    pp::FitToStoredRanges(document);
    progress = pp::PlayerProgress::FromJson(document);

    // A number that matches no language has no name that parses back, which is how it is found.
    // The log shows the old value as a number for that reason.
    if (!engine::ParseEnum<localization::Language>(engine::EnumName(progress.Language))) {
        const localization::Language stored =
            std::exchange(progress.Language, helpers::LanguageUtils::GetSystemLanguage());
        engine::LogWarning("Unknown stored language {}, loading {}", static_cast<int>(stored),
                           engine::EnumName(progress.Language));
    }
    EnsureLevelAndHero(progress);
    // Runs before the fitting, so a hero state created here is fitted to its config as well.
    EnsureCurrentHeroIsOwned(progress.HeroesState);
    FitHeroesToConfigs(progress);
    progress.IdleState.FitToConfig();
}

std::string MigrateCommand::ToString() const {
    return fmt::format("{} , OldVersion: {}, NewVersion {}", BaseCommand::ToString(), _oldVersion.ToString(),
                       _newVersion.ToString());
}

BaseCommand::Preconditions MigrateCommand::GetPreconditionFuncs() const {
    return {[this] { return RequirementChecks::NewVersionIsHigherThanCurrent(_oldVersion, _newVersion); }};
}

void MigrateCommand::ExecuteInternal() const {
    pp::PlayerProgress& progress = PlayerProgress();
    EnsureLevelAndHero(progress);
    // The steps compare with the version stored in the progress, not with _oldVersion. A document
    // at 0.2.0 takes both steps, one at 1.0.0 only the second, and one at 1.1.0 neither.
    if (progress.CurrentClientVersion < utils::Version(0, 3, 0))
        progress.Language = helpers::LanguageUtils::GetSystemLanguage();
    if (progress.CurrentClientVersion < utils::Version(1, 1, 0))
        progress.LevelsState.UnlockLevel(-1).SetUnlockAnimationShown();
    // Has to precede the last line, or the first version on record would become the new one.
    if (!progress.InitialClientVersion) progress.InitialClientVersion = progress.CurrentClientVersion;
    FitHeroesToConfigs(progress);
    // Comes last because the steps above still need the old version; if one of them throws, the
    // document keeps it.
    progress.CurrentClientVersion = _newVersion;
}

void PlayerProgressValidatorCommand::ExecuteInternal() const {
    pp::PlayerProgress& progress = PlayerProgress();
    // Fills the first version only if it is empty, so a recorded one is kept.
    if (!progress.InitialClientVersion) progress.InitialClientVersion = progress.CurrentClientVersion;
    EnsureLevelAndHero(progress);
    progress.IdleState.FitToConfig();
}

void NewSessionCommand::ExecuteInternal() const {
    pp::PlayerProgress& progress = PlayerProgress();
    // The exchange stores the current time and returns the old one: with 1000 stored and 5000 now,
    // the previous start becomes 1000 and the current 5000. A second call in the same run would
    // push out the start of the run before.
    progress.PreviousSessionTimeStamp =
        std::exchange(progress.CurrentSessionTimeStamp, helpers::TimeHelper::NowTotalSeconds());
}

}  // namespace command_processor
