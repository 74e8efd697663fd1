/*
 * Sets the application up, creates the session and requests the loading state, then forwards the
 * update callbacks for as long as the session exists. Both ways of ending, destruction of the
 * component and an explicit `Dispose`, go through `EndSession`, which does nothing the second
 * time.
 */
#include "frame/game_holder.h"

#include "battle/core.h"
#include "engine/application.h"
#include "engine/core/build_info.h"
#include "engine/core/register.h"
#include "engine/core/services.h"
#include "engine/platform/crash_reporter.h"
#include "engine/platform/haptics.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_pacer.h"
#include "engine/tween/tween.h"
#include "frame/configs/constants.h"
#include "frame/engine/game_loop_helper.h"
#include "frame/fsm/game_loading_state.h"
#include "frame/services/device_helper.h"
#include "frame/utils/common_utils.h"
#include "frame/utils/ui_utils.h"

using configs::Constants;

ENGINE_REGISTER(GameHolder)

void GameHolder::OnCreated() {
    helpers::GameLoopHelper::Initialize();
}

void GameHolder::OnStarted() {
    try {
        ConfigureApplication();
        Node().MakePersistent();
        // The session's constructor sets the instance that the static `SetState` works on, so it
        // must come first.
        _gameSession = Make<GameSession>();
        GameSession::SetState(Make<fsm::GameLoadingState>());
        utils::UIUtils::SetThresholdTweakOn(true);
        engine::Platform::Services().Haptics->Initialize();
    } catch (const std::exception& error) {
        // If the setup throws before the session is created, the update callbacks find
        // `_gameSession` empty and skip their work until the application quits.
        engine::LogError("The game cannot start: {}", error.what());
        engine::Application::Quit(EXIT_FAILURE);
    }
}

void GameHolder::ConfigureApplication() {
    // Every build keeps the console to errors; the log settings decide what the file copy gets.
    engine::SetLogFilter(engine::Severity::Error);
    helpers::DeviceHelper::Initialize();
    Constants::Instance().Initialize();
    // `StartProgress` later passes this version to the migration as its target, so it has to be
    // set before loading begins.
    Constants::ClientVersion = utils::CommonUtils::GetVersion(engine::build_info::Version);

    engine::CrashReporterOptions crashOptions;
    _crashReporting.Configure(crashOptions);
    engine::Platform::Services().CrashReporter->Start(crashOptions);

    // The higher value wins: with the default of 60, a 120 Hz screen gets 120 and a 30 Hz screen
    // still gets 60.
    engine::Application::SetTargetFrameRate(std::max(engine::Screen::RefreshRate(), _targetFps));
    engine::Input::SetMultiTouchEnabled(false);
    Clock::SetFixedDelta(Constants::FixedDeltaTime);
}

void GameHolder::OnUpdate() {
    if (_gameSession) GameSession::Update();
    // Stirs the pacer on each update of a battle, except while the time scale is 0.
    if (core::Core::IsInBattleState() && Clock::TimeScale() > 0.f) engine::Service<engine::DrawPacer>().Stir();
}

void GameHolder::OnFixedUpdate() {
    if (_gameSession) GameSession::FixedUpdate();
}

void GameHolder::OnLateUpdate() {
    if (_gameSession) GameSession::LateUpdate();
}

void GameHolder::OnDestroyed() {
    EndSession();
}

void GameHolder::Dispose() {
    // The session ends first, while the loop helper and the tweens it may use are still there. If
    // destroying the node leads to `OnDestroyed`, the second `EndSession` finds nothing to do.
    EndSession();
    helpers::GameLoopHelper::Dispose();
    engine::Tween::KillAll();
    Node().Destroy();
}

void GameHolder::EndSession() {
    // `DisposeGS` needs the object alive, so ownership is given up only afterwards.
    if (_gameSession) GameSession::DisposeGS();
    _gameSession.Reset();
}
