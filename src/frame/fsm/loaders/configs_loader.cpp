/*
 * Loads one asset for each config type in the `Assets` tuple, then moves the full set into the
 * session's configs.
 */
#include "frame/fsm/loaders/configs_loader.h"

#include "frame/configs/all_heroes_config.h"
#include "frame/configs/all_levels_config.h"
#include "frame/configs/bank_config.h"
#include "frame/configs/configs.h"
#include "frame/configs/idle_config.h"
#include "frame/configs/items_config.h"
#include "frame/configs/main_config.h"
#include "frame/engine/asset_helper.h"
#include "frame/game_session.h"
#include "progress/daily_bonus/daily_bonus_config.h"
#include "progress/gacha/gachas_config.h"
#include "progress/quests/quests_config.h"
#include "skills/framework/all_skills_config.h"

namespace fsm {

namespace {

// The asset key comes from the type alone: a type with the short name IdleConfig is loaded from
// "Configs/IdleConfig", so class and asset must be renamed together.
template <class T>
void LoadConfig(std::shared_ptr<T>& config) {
    config = helpers::AssetHelper::LoadAsset<T>("Configs/" + engine::ShortNameOf(typeid(T)));
    config->Initialize();
}

}  // namespace

Task<> ConfigsLoader::LoadInternal() {
    configs::Configs::Assets assets;
    std::apply([](auto&... config) { (LoadConfig(config), ...); }, assets);
    // A load that throws leaves before this step, so the session never receives a partly filled
    // set.
    GameSession::Configs().Initialize(std::move(assets));
    co_return;
}

}  // namespace fsm
