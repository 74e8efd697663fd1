#pragma once

#include <memory>

#include "battle/core_context.h"
#include "characters/player_mode.h"
#include "frame/configs/hero_stats.h"
#include "frame/disposable.h"
#include "frame/prelude.h"
#include "services/analytics/fight_source.h"

namespace configs {
class HeroBubbleManager;
class LevelConfig;
}  // namespace configs
namespace events {
struct OpenBankEvent;
}
namespace level_scenarios {
class LevelDirector;
}
namespace utils {
class IRandom;
}

namespace core {

class BattleRoyaleManager;
class BossModeManager;
class CameraFollow;
class CharacterInputBase;
class CoinManager;
class CoreActionQueueManager;
class CoreConstants;
class CorePoolingManager;
class CoreUI;
class EnemiesManager;
class EnemyDifficultyManager;
class EnemyTargetManager;
class FieldItemsManager;
class FrameManager;
class GameStatisticsManager;
class GemManager;
class IdleResourcesManager;
class LevelMap;
class LevelStructure;
class LevelTaskManager;
class PauseManager;
class PlayerController;
class PlayerStatsManager;
class RecoverManager;
class SkillManager;
class SpawnManager;
enum class RecoverType : int;

/// The running level. It owns and ticks the level's managers, holds the hero, the camera and the heads-up display,
/// and decides when the level is won or lost. There is at most one; code that may run outside a level asks
/// `IsInBattleState` before it reaches for `Instance`.
class Core final : public Object, public IDisposable, public analytics::IFightSource {
public:
    /// Only `GameOn` ticks the level.
    enum class Status : int { Loading, GameOn, Won, Predefeat, Defeat };

    /// Throws while another level exists.
    Core(const CoreContext& context, configs::HeroStats heroInitialStats, configs::HeroStats heroCurrentStats);
    ~Core() override;

    /// Throws outside a level.
    static Core& Instance();
    /// True from construction to `Dispose`, and so also after `Stop`, when the hero is gone.
    static bool IsInBattleState();
    /// Cancelled when the level stops.
    static engine::CancellationToken Cts();
    /// Calls back at once inside a level, and otherwise once the next level has its hero and camera.
    static void OnBattleStart(Callback<Core&> callback);
    static void ClearBattleStartEvent();

    Task<> Initialize();
    void Start();
    void Update();
    void FixedUpdate();
    void LateUpdate();
    /// Ends the level's flows and takes its characters away.
    void Stop();
    /// Clears what is left, behind the next state's curtain.
    void Dispose() override;

    /// The hero has died: offers a revive, or loses the level when none is left.
    void OnPreDefeat();
    void OnRecover(RecoverType recoverType);
    void GameFinishedPlayerLose();
    /// A win that comes while a revive is on offer waits for the revive.
    void GameFinishedPlayerWin();
    void ExitCore(bool replay);
    /// Does nothing while another switch runs.
    Task<> SwitchPlayerMode(core::PlayerMode mode);

    void OnEvent(const events::OpenBankEvent& event);

    Status GameStatus() const { return _gameStatus; }
    /// Won or lost: the level has paid out, so coins and kills that come after it count for nothing.
    bool HasEnded() const { return _gameStatus == Status::Won || _gameStatus == Status::Defeat; }
    const CoreContext& Context() const { return _context; }
    const configs::HeroStats& HeroInitialStats() const { return _heroInitialStats; }
    const configs::LevelConfig& LevelConfig() const;
    core::LevelStructure& LevelStructure() const;
    const CoreConstants& Constants() const;
    utils::IRandom& Random() const;
    float RealSecondsSinceStart() const;

    /// The character that the player steers: the hero, or the Titan while it is out.
    const Ref<PlayerController>& Player() const { return _player; }
    const Ref<PlayerController>& DefaultPlayer() const { return _defaultPlayer; }
    core::PlayerMode PlayerMode() const { return _playerMode; }
    bool IsPlayerModeLocked() const { return _playerModeLocked; }
    CharacterInputBase& Input() const;
    const Ref<CameraFollow>& Camera() const { return _camera; }
    const Ref<core::CoreUI>& CoreUI() const { return _coreUI; }
    const Ref<core::LevelMap>& LevelMap() const { return _levelMap; }

    CoreActionQueueManager& ActionQueueManager() const;
    core::BattleRoyaleManager& BattleRoyaleManager() const;
    core::BossModeManager& BossModeManager() const;
    core::CoinManager& CoinManager() const;
    core::EnemiesManager& EnemiesManager() const;
    core::EnemyDifficultyManager& EnemyDifficultyManager() const;
    core::EnemyTargetManager& EnemyTargetManager() const;
    core::FieldItemsManager& FieldItemsManager() const;
    core::FrameManager& FrameManager() const;
    core::GameStatisticsManager& GameStatisticsManager() const;
    core::GemManager& GemManager() const;
    configs::HeroBubbleManager& HeroBubbleManager() const;
    core::IdleResourcesManager& IdleResourcesManager() const;
    level_scenarios::LevelDirector& LevelDirector() const;
    core::LevelTaskManager& LevelTaskManager() const;
    core::PauseManager& PauseManager() const;
    core::PlayerStatsManager& PlayerStatsManager() const;
    CorePoolingManager& PoolingManager() const;
    core::RecoverManager& RecoverManager() const;
    core::SkillManager& SkillManager() const;
    core::SpawnManager& SpawnManager() const;

    bool IsFighting() const override;
    analytics::FightFacts DescribeFight() const override;
    int SkillLevel(int skillId) const override;

private:
    /// The managers, and the assets that they share.
    struct Systems;

    void CreateManagers();
    Task<> CreateHero();
    void RunBattleStartCallbacks();
    Task<> RunScenario();
    void SetUpPlayerBag();
    void PublishStatistics() const;
    Ref<PlayerController> TakeCharacter(core::PlayerMode mode);

    CoreContext _context;
    configs::HeroStats _heroInitialStats;
    configs::HeroStats _heroCurrentStats;
    std::unique_ptr<Systems> _systems;
    CancellationSource _cancellation;
    Status _gameStatus = Status::Loading;
    bool _winAwaitsRevive = false;
    double _realtimeSecondsOfStart = 0;

    Ref<PlayerController> _player;
    Ref<PlayerController> _defaultPlayer;
    Ref<PlayerController> _titan;  // kept between its runs, as its skills grow from one to the next
    core::PlayerMode _playerMode = core::PlayerMode::Default;
    bool _playerModeLocked = false;
    Ref<CameraFollow> _camera;
    Ref<core::CoreUI> _coreUI;
    Ref<core::LevelMap> _levelMap;

    // The frames at which the next two spawn ticks are due, or -1.
    int _lastFixedUpdateFrame = -1;
    int _nextFixedUpdateFrame = -1;
};

}  // namespace core
