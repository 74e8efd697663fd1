#pragma once

#include "frame/game_session.h"
#include "frame/runtime_options_configuration.h"

/// Where the game begins. It sits in the first scene, sets the application up, creates the session, and from then on
/// passes the frame's calls to it.
class GameHolder final : public Component {
public:
    void Dispose();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    void OnDestroyed() override;

    void ConfigureApplication();
    void EndSession();

    Owned<GameSession> _gameSession;
    int _targetFps = 60;
    RuntimeOptionsConfiguration _crashReporting;
    ENGINE_FIELDS(GameHolder, Component, _targetFps, _crashReporting)
};
