/*
 * Builds a session from the small test configs and puts the player's progress through the same
 * start as the game. Begin serves both the constructor and Relaunch, which first clears away the
 * old session. Each Begin points `_progress` at the new session's document, so a reference taken
 * from Progress() must not be used across a Relaunch.
 */
#include "progress_fixture.h"

#include "engine/assets/load_asset.h"
#include "engine/core/build_info.h"
#include "engine/platform/files.h"
#include "frame/configs/all_heroes_config.h"
#include "frame/configs/all_levels_config.h"
#include "frame/configs/bank_config.h"
#include "frame/configs/configs.h"
#include "frame/configs/idle_config.h"
#include "frame/configs/items_config.h"
#include "frame/configs/main_config.h"
#include "frame/fsm/loaders/player_progress_apply_loader.h"
#include "frame/storage/json_helper.h"
#include "progress/daily_bonus/daily_bonus_config.h"
#include "progress/gacha/gachas_config.h"
#include "progress/quests/quests_config.h"

namespace support {

using namespace command_processor;
using namespace configs;

namespace {

template <class Config>
std::shared_ptr<Config> Load() {
    // The asset is named after the type, so ItemsConfig is loaded from "Configs/ItemsConfig".
    auto config = engine::LoadAsset<Config>("Configs/" + engine::ShortNameOf(typeid(Config)));
    config->Initialize();
    return config;
}

}  // namespace

void ProgressFixture::Begin(const std::string& document) {
    // Has to come before the loads below, which look for their assets there.
    engine::Assets::AddFolder(std::filesystem::path(engine::build_info::SourceFolder) / "tests/progress/fixtures");
    Constants::Instance().Initialize();
    Constants::ClientVersion = {1, 2, 3};
    StartSession();
    // The configs go in by position. The sixth is null, so tests cannot use code that needs it.
    GameSession::Configs().Initialize({Load<ItemsConfig>(), Load<AllLevelsConfig>(), Load<MainConfig>(),
                                       Load<AllHeroesConfig>(), Load<BankConfig>(), nullptr, Load<DailyBonusConfig>(),
                                       Load<GachasConfig>(), Load<QuestsConfig>(), Load<IdleConfig>()});

    // As the game starts, with a fixed id for a new player. The file holds the document, which a repair copies aside.
    std::shared_ptr<pp::PlayerProgress> stored;
    if (!document.empty()) {
        engine::WriteFileAtomically(Constants::GetPlayerProgressPath(), document);
        stored = std::make_shared<pp::PlayerProgress>(helpers::JsonHelper::Deserialize<pp::PlayerProgress>(document));
    }
    fsm::StartProgress(stored, "abc");
    // The session's document is the one that the commands change.
    _progress = &static_cast<pp::PlayerProgress&>(GameSession::PlayerProgress());
    // Drops the analytics events of the start, so that a test finds only its own.
    TakeEvents();
}

void ProgressFixture::Relaunch(const std::string& document) {
    // The listeners go first, so nothing that the new start publishes is noted. Events already
    // heard stay in the list.
    _listeners.clear();
    Restart();
    Begin(document);
}

std::string ProgressFixture::Saved() const {
    return helpers::JsonHelper::SerializeToStringNoFormatting(*_progress);
}

std::string ProgressFixture::Attempt(const BaseCommand& command) {
    // The name comes from the check made before execution, so "Ok" does not say that the command
    // ran without an error.
    PreconditionResult result{};
    if (command.Check(result)) command.Execute();
    return engine::EnumName(result);
}

void ProgressFixture::HearItems() {
    Hear<events::ItemCountChangedLogicEvent>([](const auto& event) {
        return fmt::format("{} {} {}", engine::EnumName(event.Id), event.Delta,
                           engine::EnumName(event.ItemChangeReason));
    });
}

}  // namespace support
