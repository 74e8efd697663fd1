/*
 * Owns one battle from its loading to its teardown. Initialize builds the parts in the order in
 * which they need each other, and Start opens play and launches the scenario, whose result ends
 * the game unless a defeat comes first. The game status gates the ticks and both endings, so that
 * a battle is won or lost only once. Stop cancels the token shared by the battle's coroutines and
 * takes the characters, camera and managers down, while Dispose gives up the global instance and
 * closes the screens.
 */
#include "battle/core.h"

#include "battle/boss/boss_mode_manager.h"
#include "battle/camera/camera_follow.h"
#include "battle/core_constants.h"
#include "battle/core_events.h"
#include "battle/core_systems.h"
#include "battle/items/player_bag.h"
#include "battle/level/level_map.h"
#include "battle/level/level_structure.h"
#include "battle/level_popups.h"
#include "battle/loot/field_items_manager.h"
#include "battle/managers/core_action_queue_manager.h"
#include "battle/managers/core_pooling_manager.h"
#include "battle/managers/enemies_manager.h"
#include "battle/managers/enemy_target_manager.h"
#include "battle/managers/level_task_manager.h"
#include "battle/managers/pause_manager.h"
#include "battle/spawning/spawn_manager.h"
#include "battle/ui/core_ui.h"
#include "battle/ui/defeat_ui.h"
#include "battle/ui/pre_defeat_ui.h"
#include "battle/ui/win_ui.h"
#include "battle/utils/level_helper.h"
#include "battle/zones/battle_royale_manager.h"
#include "characters/hero/i_player_controller.h"
#include "characters/hero/player_controller.h"
#include "engine/core/services.h"
#include "engine/scene/scene.h"
#include "frame/configs/hero_bubble_manager.h"
#include "frame/configs/hero_config.h"
#include "frame/engine/asset_helper.h"
#include "frame/fsm/core_state.h"
#include "frame/fsm/lobby_state.h"
#include "frame/game_session.h"
#include "lobby/bank/bank_ui.h"
#include "progress/commands/level_commands.h"
#include "progress/quests/quest_events.h"
#include "scenarios/level_director.h"
#include "services/analytics/analytics_helper.h"
#include "skills/economy/select_skill_ui.h"
#include "skills/economy/skill_manager.h"
#include "skills/economy/take_boss_crate_ui.h"
#include "skills/framework/player_stats_manager.h"
#include "skills/framework/skills.h"
#include "ui/ui_manager.h"

namespace core {

using analytics::AnalyticsHelper;
using events::GlobalEventManager;
using helpers::AssetHelper;

namespace {

/// The slow-down that announces the Titan, in real seconds.
constexpr float TitanArrivalDelay = 0.1f;
/// Where the Titan waits, relative to the hero, until its arrival shows it.
constexpr Vector3 FarOutOfView{100500.f, 100500.f, 0.f};

// Set in the constructor and cleared in Dispose, not in the destructor, so Instance() throws from
// then on even if the object still lives.
Ref<Core> instance;

// Kept outside Core, because these callbacks are registered before there is one.
struct BattleStartCallbacks {
    std::vector<Callback<Core&>> Pending;
};

/// Runs the parts of a tick in turn. As with the engine's components, a part that throws is logged and the others
/// still run.
template <class... Parts>
void TickEach(Parts&&... parts) {
    (engine::RunLogged(std::forward<Parts>(parts)), ...);
}

// Optional goals are passed over, so a scenario that returns no required goal counts as won.
bool IsWin(const std::vector<level_scenarios::GoalResult>& goals) {
    return std::ranges::all_of(goals, [](const level_scenarios::GoalResult& goal) {
        return !goal.Required || goal.Status == level_scenarios::LevelGoalStatus::Success;
    });
}

}  // namespace

Core::Core(const CoreContext& context, configs::HeroStats heroInitialStats, configs::HeroStats heroCurrentStats)
    : _context(context), _heroInitialStats(heroInitialStats), _heroCurrentStats(heroCurrentStats) {
    if (instance) throw std::logic_error("Duplicate core");
    _systems = std::make_unique<Systems>(context.LevelId);
    // From here on Instance() answers, so whatever CreateManagers builds can already reach the
    // battle.
    instance = this;
    CreateManagers();
    GlobalEventManager::Subscribe<events::OpenBankEvent>(*this);
    AnalyticsHelper::SetFightSource(this);
    _realtimeSecondsOfStart = Clock::RealNow();
}

Core::~Core() = default;

Core& Core::Instance() {
    if (!instance) [[unlikely]]
        throw std::logic_error("Try use Core not from Battle state");
    return *instance;
}

bool Core::IsInBattleState() {
    return static_cast<bool>(instance);
}

// Throws outside a battle, as Instance() does. Stop cancels the token, so work that takes it can
// end with the level.
CancellationToken Core::Cts() {
    return Instance()._cancellation.Token();
}

void Core::OnBattleStart(Callback<Core&> callback) {
    // With a battle already there the callback runs at once; otherwise it waits until Initialize
    // has made the hero and the camera.
    if (instance) {
        callback(*instance);
    } else {
        engine::Service<BattleStartCallbacks>().Pending.push_back(std::move(callback));
    }
}

void Core::ClearBattleStartEvent() {
    engine::Service<BattleStartCallbacks>().Pending.clear();
}

float Core::RealSecondsSinceStart() const {
    return static_cast<float>(Clock::RealNow() - _realtimeSecondsOfStart);
}

Task<> Core::Initialize() {
    _systems->Constants = CoreConstants::Load();
    _systems->Constants->Initialize();
    _systems->LevelStructure = co_await LevelConfig().GetLevelStructure();
    // Built from the level structure, so it cannot exist before that has loaded.
    _systems->EnemyDifficultyManager.emplace(LevelStructure().EnemyDifficulty());
    PlayerStatsManager().Initialize();
    co_await engine::WhenAll({SkillManager().Initialize(), HeroBubbleManager().Initialize()});

    // Each step from here feeds a later one: the map gives the hero its starting place, the UI
    // gives the input its joystick, and the camera needs the hero as its target.
    _levelMap = engine::Scene::FindFirst<core::LevelMap>();
    _levelMap->Initialize();
    _coreUI = co_await GameSession::UiManager().GetOrCreateUiAsync<core::CoreUI>();
    _systems->Input.emplace(_coreUI->Joystick());
    co_await CreateHero();
    _camera = co_await AssetHelper::InstantiateAsync<CameraFollow>("Core/Camera");
    _camera->Initialize(_player->Node(), /*instant=*/true);
    RunBattleStartCallbacks();

    co_await PoolingManager().Initialize();
    ui::UiManager& screens = GameSession::UiManager();
    co_await engine::WhenAll({LevelStructure().InitializePools(PoolingManager()),
                              screens.PreloadUIResource<SelectSkillUI>(),
                              screens.PreloadUIResource<TakeBossCrateUI>()});
}

Task<> Core::CreateHero() {
    // This stays the hero throughout the battle, while _player is whoever is in control and
    // changes in SwitchPlayerMode.
    _defaultPlayer =
        co_await AssetHelper::InstantiateAsync<PlayerController>(_context.HeroConfig->CorePlayerTemplateReference());
    _player = _defaultPlayer;
    _player->SetPosition(_levelMap->HeroStartLocator().Position());
    co_await _player->Initialize();
}

void Core::RunBattleStartCallbacks() {
    // Taken out of the service before running, so none of them is left for the next battle.
    const auto callbacks = std::exchange(engine::Service<BattleStartCallbacks>().Pending, {});
    // One guard covers the whole loop, unlike in TickEach: after a callback that throws, the rest
    // do not run.
    engine::RunLogged([&] {
        for (const auto& callback : callbacks) callback(*this);
    });
}

void Core::Start() {
    // Comes before the scenario starts, because a scenario that ended at once would find both
    // endings closed under any other status.
    _gameStatus = Status::GameOn;
    Clock::SetTimeScale(1.f);
    RunScenario().Forget();
    SetUpPlayerBag();
    AnalyticsHelper::CoreStarted();
}

Task<> Core::RunScenario() {
    bool won = false;
    try {
        won = IsWin(co_await LevelDirector().StartScenario(LevelStructure().Scenario()->Copy(), _cancellation.Token()));
    } catch (const std::exception&) {
        // The failure leaves won at false, so a broken scenario ends in a defeat instead of
        // leaving the battle without an end.
        engine::LogFailure(std::current_exception());
    }
    // A stopped battle gets no result. The check stands after the catch because cancelling may
    // surface as a result or as an exception.
    if (_cancellation.IsCancelled()) co_return;
    if (won) {
        GameFinishedPlayerWin();
    } else {
        GameFinishedPlayerLose();
    }
}

void Core::SetUpPlayerBag() {
    if (!_player->Bag()) return;
    std::vector<PlayerBag::Item> items;
    for (const std::string& goal : LevelDirector().GetGoalIds()) {
        // Goals without an item, or with one not meant for the bag, are left out.
        const PlayerBag::Item* item = LevelStructure().Scenario()->GetItem(goal);
        if (item && item->ShowInPlayerBag) items.push_back(*item);
    }
    _player->Bag()->SetItems(std::move(items));
}

void Core::Update() {
    // The simulation stands still during pre-defeat and after the end, but LateUpdate has no such
    // check and goes on.
    if (_gameStatus != Status::GameOn) return;
    TickEach([this] { _player->MyUpdate(); }, [this] { EnemiesManager().MyUpdate(); },
             [this] { _levelMap->MyUpdate(); }, [this] { LevelDirector().Update(); },
             [this] { EnemyTargetManager().Update(); });
}

void Core::FixedUpdate() {
    if (_gameStatus != Status::GameOn) return;
    TickEach([this] { FrameManager().FixedUpdate(); },
             [this] {
                 // During a change of character the one in control gets no fixed steps, though
                 // Update still reaches it.
                 if (!_playerModeLocked) _player->MyFixedUpdate();
             },
             [this] { EnemiesManager().MyFixedUpdate(); }, [this] { _levelMap->MyFixedUpdate(); },
             [this] { FieldItemsManager().FixedUpdate(); }, [this] { PoolingManager().FixedUpdate(); });
    (_lastFixedUpdateFrame == -1 ? _lastFixedUpdateFrame : _nextFixedUpdateFrame) = Clock::FrameCount() + 1;
}

void Core::LateUpdate() {
    // Spawning follows the fixed steps but runs once a frame at most, so that a slow frame does not get slower.
    if (Clock::FrameCount() == _lastFixedUpdateFrame || _nextFixedUpdateFrame != -1) {
        // With both slots empty, a fixed step in frame 10 books spawning for frame 11. A second
        // step in frame 10 fills the other slot, so spawning runs at the end of frame 10 and again
        // in frame 11. A third step only overwrites the second slot with the same number and adds
        // nothing.
        _lastFixedUpdateFrame = std::exchange(_nextFixedUpdateFrame, -1);
        TickEach([this] { SpawnManager().FixedUpdate(); });
    }
    TickEach([this] { BattleRoyaleManager().LateUpdate(); }, [this] { EnemyTargetManager().LateUpdate(); },
             [this] { PoolingManager().LateUpdate(); });
}

void Core::OnPreDefeat() {
    if (_gameStatus != Status::GameOn) return;
    // Set first, so that the ticks stop and a second report of the hero's death is ignored.
    _gameStatus = Status::Predefeat;
    if (!RecoverManager().CanRecover()) return GameFinishedPlayerLose();
    GameSession::UiManager().GetOrCreateUiAsync<PreDefeatUI>().Forget();
}

void Core::OnRecover(RecoverType recoverType) {
    if (_gameStatus != Status::Predefeat) return;
    _gameStatus = Status::GameOn;
    RecoverManager().OnRecovered(recoverType);
    // A win that came while the hero was down was only noted. The status is GameOn again by now,
    // so this call goes through.
    if (_winAwaitsRevive) GameFinishedPlayerWin();
}

void Core::GameFinishedPlayerLose() {
    if (_gameStatus != Status::GameOn && _gameStatus != Status::Predefeat) return;
    AnalyticsHelper::OnLose();
    // From here on neither ending can run again, whatever the calls below set off.
    _gameStatus = Status::Defeat;
    LevelTaskManager().GameFinished();
    const int seconds = engine::TruncateToInt(LevelDirector().Timer().TotalElapsedSeconds());
    command_processor::DefeatLevelCommand(_context.LevelId, seconds, CoinManager().Count(),
                                          IdleResourcesManager().Count())
        .Execute();
    // The scenario can fail while the hero is down, with the revive offer still on the screen.
    GameSession::UiManager().CloseUi(LevelPopups::PreDefeat);
    GameSession::UiManager()
        .GetOrCreateUiAsync<DefeatUI>(LevelResultModel(CoinManager().Count(), IdleResourcesManager().Count()))
        .Forget();
    PublishStatistics();
}

void Core::GameFinishedPlayerWin() {
    // The win is put off until OnRecover. If the hero is not revived, the battle ends in a defeat.
    if (_gameStatus == Status::Predefeat) _winAwaitsRevive = true;
    if (_gameStatus != Status::GameOn) return;
    AnalyticsHelper::OnWin();
    _gameStatus = Status::Won;
    LevelTaskManager().GameFinished();
    command_processor::WinLevelCommand(_context.LevelId, CoinManager().Count(), IdleResourcesManager().Count())
        .Execute();
    GameSession::UiManager()
        .GetOrCreateUiAsync<WinUI>(LevelResultModel(CoinManager().Count(), IdleResourcesManager().Count()))
        .Forget();
    PublishStatistics();
}

void Core::OnEvent(const events::OpenBankEvent& event) {
    GameSession::UiManager().GetOrCreateUiAsync<lobby::BankUI>(lobby::BankUIModel(event)).Forget();
}

void Core::PublishStatistics() const {
    GlobalEventManager::Publish(
        events::ApplyCoreStatisticsEvent{_context.HeroConfig->Id(), GameStatisticsManager().GetKilledEnemies()});
}

void Core::ExitCore(bool replay) {
    // Leaving in the middle of play closes the status, so the ticks stop and a scenario that still
    // finishes cannot count as a win.
    if (_gameStatus == Status::GameOn) _gameStatus = Status::Defeat;
    if (replay) {
        const CoreContext context(LevelConfig().Id(), *_context.HeroState, *_context.HeroConfig);
        GameSession::SetState(Make<fsm::CoreState>(context, _heroInitialStats, _heroCurrentStats));
    } else {
        GameSession::SetState(Make<fsm::LobbyState>());
    }
}

// Hands control from one character to the other: the current one hides, the target is placed and
// shown, and only then does it become _player. A failure or a cancel before that leaves _player as
// it was, and the guard sets the mode back to match. A call during a change, or for the present
// mode, does nothing.
Task<> Core::SwitchPlayerMode(core::PlayerMode mode) {
    if (_playerModeLocked || _playerMode == mode) co_return;
    const CancellationToken token = _cancellation.Token();
    const Ref<PlayerController> current = _player;
    const std::string actorId = current->ActorId();  // deactivation clears it
    const bool toHero = mode == core::PlayerMode::Default;

    // Set before the first wait, so that a second call made meanwhile turns back at the check
    // above.
    _playerModeLocked = true;
    _playerMode = mode;
    // After a failure the mode is again that of whoever is in control.
    const Guard unlock([this] {
        _playerModeLocked = false;
        _playerMode = _player == _defaultPlayer ? core::PlayerMode::Default : core::PlayerMode::Titan;
    });
    const Ref<PlayerController> target = TakeCharacter(mode);

    const bool wasPaused = PauseManager().Paused();
    // Only the change to the Titan holds the pause. The guard gives it back on every way out,
    // exceptions included.
    const Guard pause = toHero ? Guard() : PauseManager().Hold();
    if (!toHero && !wasPaused) co_await engine::DelayUnscaled(TitanArrivalDelay, token);

    const auto leaving = current.As<IPlayerController>();
    if (leaving) co_await leaving->Hide(target).Until(token);
    // The battle may have stopped during the wait and destroyed both characters, so the token is
    // checked before they are touched again.
    token.ThrowIfCancelled();
    target->SetPosition(toHero ? current->Position() : current->Position() + FarOutOfView);
    // Only the hero is marked as deactivated. The Titan's node is switched off further down, once
    // the hero has been shown.
    if (current == _defaultPlayer) current->SetDeactivated(true);
    target->Node().SetActive(true);
    if (const auto arriving = target.As<IPlayerController>()) co_await arriving->Show(current).Until(token);
    token.ThrowIfCancelled();
    if (leaving) leaving->EndRun();
    if (current != _defaultPlayer) current->Node().SetActive(false);

    _player = target;
    _camera->Initialize(target->Node(), /*instant=*/false);
    if (toHero) {
        target->SetDeactivated(false);
        target->CreateInvulnerability();
    } else {
        // The hero was initialized when the battle loaded, but the Titan is initialized at every
        // arrival, after it has become _player. It then takes over the actor id read before the
        // hero was deactivated.
        co_await target->Initialize().Until(token);
        target->SetActorId(actorId);
    }
}

Ref<PlayerController> Core::TakeCharacter(core::PlayerMode mode) {
    if (mode == core::PlayerMode::Default) return _defaultPlayer;
    // Taken from the pool at the first change and kept, so later changes reuse the same Titan.
    if (!_titan) {
        _titan = PoolingManager().Take<PlayerController>(LevelHelper::GetResourceKey(engine::EnumName(mode)),
                                                         /*deactivated=*/true);
    }
    return *_titan;
}

void Core::Stop() {
    // Comes first, so that coroutines that wake up later find the token cancelled before they use
    // what is destroyed below.
    _cancellation.Cancel();
    // Open popups stay until the curtain hides them, but a new one would find no hero.
    ActionQueueManager().Dispose();
    for (const std::string_view popup : LevelPopups::All) GameSession::UiManager().CallOffUi(popup);
    engine::Destroy(_camera);
    for (const Ref<PlayerController>& character : {_defaultPlayer, _titan}) {
        // The hero is missing if the battle stops while loading, and the Titan if it was never
        // called.
        if (!character) continue;
        character->DisposePlayer();
        character->Node().Destroy();
    }
    EnemiesManager().Dispose();
    PoolingManager().Dispose();
    GlobalEventManager::Publish(events::CoreStoppedEvent{});
}

void Core::Dispose() {
    LevelTaskManager().Dispose();
    // The check keeps a repeated call from clearing the instance of a battle that has begun since.
    if (instance == this) instance = nullptr;
    ClearBattleStartEvent();
    PauseManager().Dispose();
    // Empty when the battle ends before Initialize has got as far as the UI.
    if (_coreUI) _coreUI->CloseUI();
    for (const std::string_view popup : LevelPopups::All) GameSession::UiManager().CloseUi(popup);
    for (const char* opened : {"BankUI", "BuyEnergyUI"}) GameSession::UiManager().CloseUi(opened);  // by those popups
    for (const auto& pooled : engine::Scene::FindAll<pooling::ReusableObject>()) pooled->Node().Destroy();
    GlobalEventManager::Unsubscribe(*this);
}

bool Core::IsFighting() const {
    return instance == this;
}

analytics::FightFacts Core::DescribeFight() const {
    analytics::FightFacts facts{
        .LevelId = _context.LevelId,
        .TimelineSeconds = LevelDirector().Timer().TotalElapsedSeconds(),
        .RealSeconds = RealSecondsSinceStart(),
        .ExpLevel = GemManager().CurrentStep(),
        .Exp = GemManager().GemCount(),
        .EnemiesKilled = EnemiesManager().EnemiesKilled(),
        .BossesSpawned = BossModeManager().SpawnedCount(),
        .BossHealthPercent = BossModeManager().GetBossHealthPart(),
        .Coins = CoinManager().Count(),
        .IdleResources = IdleResourcesManager().Count(),
        .Revives = RecoverManager().RecoverNumber(),
    };
    if (!_player || !_player->Skills()) return facts;  // still loading, or stopped
    for (const auto& [id, level] : _player->Skills()->GetAllUpgradeableAddedSkillsByLevels()) {
        facts.Skills.emplace_back(engine::EnumName(id), level);
    }
    return facts;
}

// To be called only while there is a hero with skills.
int Core::SkillLevel(int skillId) const {
    return _player->Skills()->GetLevelOfSkill(static_cast<SkillId>(skillId));
}

}  // namespace core
