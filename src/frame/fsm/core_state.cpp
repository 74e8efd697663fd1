/*
 * Takes one level from the closed curtain to the running fight. Entry clears away the previous
 * state, loads the scene, builds the core and prepares shaders and glyphs, all before the curtain
 * opens. The frame calls use `_core` unchecked, which relies on the FSM passing them on only after
 * entry has finished. Exit stops the core but keeps it, so that the next curtained state can
 * dispose it out of sight.
 */
#include "frame/fsm/core_state.h"

#include "battle/core.h"
#include "battle/core_context.h"
#include "battle/level/level_structure.h"
#include "engine/application.h"
#include "engine/core/register.h"
#include "engine/render/atlas_index.h"
#include "engine/render/display.h"
#include "engine/render/sprite.h"
#include "frame/configs/all_levels_config.h"
#include "frame/configs/configs.h"
#include "frame/engine/asset_helper.h"
#include "frame/game_session.h"
#include "ui/localization/localization_manager.h"

namespace fsm {

ENGINE_REGISTER(CoreState, "FSM.CoreState")

namespace {

/// The ground's comes with its first picture, which is still behind the curtain.
constexpr std::string_view LevelAtlases[] = {"Battle", "Icons", "Ui"};
constexpr std::string_view LevelShaders[] = {"Shaders/Sprite", "Shaders/Blink", "Shaders/DamageZone", "Shaders/Laser",
                                             "Shaders/ProgressRing"};

/// Whatever is left to its first draw makes a frame late in the middle of the fight.
void RehearseShaders() {
    if (!engine::Painter::Exists()) return;
    const auto sample = engine::Sprite::LoadFromKey("Art/Battle/Shadow");
    for (const std::string_view shader : LevelShaders)
        engine::Application::Display().Rehearse(shader, *sample->Texture);
}

}  // namespace

// Copies the context, so the caller's own need not last until the level is entered.
CoreState::CoreState(const core::CoreContext& context, configs::HeroStats heroInitialStats,
                     configs::HeroStats heroCurrentStats)
    : _context(std::make_shared<core::CoreContext>(context)),
      _heroInitialStats(heroInitialStats),
      _heroCurrentStats(heroCurrentStats) {}

Ref<IDisposable> CoreState::GetDisposableUnderCurtain() const {
    return _core;
}

Task<> CoreState::OnEnter(Ref<GameStateBase> from) {
    co_await CloseCurtain();
    // Must follow the closing of the curtain, or the player would see the previous state vanish.
    DisposeLeftovers(from);
    core::Core::ClearBattleStartEvent();
    _visit = TaskScope::Open();

    const configs::LevelConfig* level = GameSession::Configs().AllLevelsConfig().GetLevelConfig(_context->LevelId);
    if (!level) throw engine::DataError("The level cannot be entered");
    const auto structure = co_await level->GetLevelStructure();
    co_await helpers::AssetHelper::LoadSceneAsync(structure->GetLevelMap().Key);
    engine::AtlasIndex::Baked().KeepOnly(LevelAtlases);
    co_await engine::NextFrame();

    _core = Make<core::Core>(*_context, _heroInitialStats, _heroCurrentStats);
    co_await _core->Initialize();
    // Runs once the core is initialized, so that assets it already uses are not unloaded as
    // leftovers of the previous state.
    co_await ReleaseUnusedAssets();
    RehearseShaders();
    localization::LocalizationManager::Instance().PrepareGlyphs();
    co_await OpenCurtain();
    // The fight starts only after the curtain has faded out, so the player misses none of it.
    _core->Start();
}

void CoreState::OnUpdate() {
    _core->Update();
}
void CoreState::OnFixedUpdate() {
    _core->FixedUpdate();
}
void CoreState::OnLateUpdate() {
    _core->LateUpdate();
}

Task<> CoreState::OnExit() {
    _core->Stop();
    co_return;
}

}  // namespace fsm
