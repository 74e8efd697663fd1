/*
 * Assembles the idle scene and links its parts. Initialize picks the location, then loads the
 * background, the vehicle and the enemy side together. Engine callbacks drive the spawners and
 * pools, while global events do the rest: a shot hits the front enemy, a death takes the enemy off
 * the shared list, an upgrade changes or celebrates the vehicle, and a shake request moves the
 * camera.
 */
#include "idle/scene/idle_view_controller.h"

#include "engine/core/register.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/tween/node_tweens.h"
#include "frame/engine/asset_helper.h"
#include "frame/events/common_events.h"
#include "frame/game_session.h"
#include "frame/services/device_helper.h"
#include "idle/idle_helper.h"
#include "idle/scene/idle_enemy_controller.h"
#include "idle/scene/idle_vehicle_view.h"
#include "idle/tab/idle_ui.h"
#include "lobby/lobby_core.h"
#include "progress/player_progress.h"
#include "ui/ui_manager.h"

namespace idle {

using namespace events;
using engine::Camera;
using engine::Screen;
using helpers::AssetHelper;
using lobby::LobbyCore;

ENGINE_REGISTER(IdleViewController)

Task<> IdleViewController::Initialize() {
    GlobalEventManager::Subscribe<IdleUpgradedEvent, IdleEnemyDieEvent, IdleHeroShootEvent, IdleCameraShakeEvent>(
        *this);
    _lastScreenSize = Screen::Size();
    // The location is chosen once, by the level at this moment. A pointer into the config is kept,
    // so the config must outlive its use here.
    _locationConfig =
        &IdleHelper::LastReached(IdleHelper::Config().Locations(), &configs::IdleLocationConfig::MinSagaLevel,
                                 GameSession::PlayerProgress().LevelsState().GetCurrentLevel());
    return engine::WhenAll({InitializeBackground(), InitializeVehicle(), InitializeEnemies()});
}

Task<> IdleViewController::InitializeBackground() {
    co_await AssetHelper::InstantiateAsync(_locationConfig->BackgroundAssetReference(), _backgroundContainer);
}

Task<> IdleViewController::InitializeVehicle() {
    co_await CreateVehicle(false);
    _vehicle->ShowImmediate();
}

Task<> IdleViewController::InitializeEnemies() {
    _poolingManager = Make<pooling::PoolingManager>();
    co_await _poolingManager->Initialize();

    // Loot flies to the chest on this tab, so the spawners cannot be set up before the tab is
    // there.
    const Ref<IdleUI> tab = co_await GameSession::UiManager().GetUi<IdleUI>();
    // Spawners get copies of this struct, but the copies share one enemy list through its pointer.
    const IdleSpawnStage stage{.PoolingManager = _poolingManager,
                               .SpawnLocators = _enemySpawnLocators,
                               .Enemies = _enemies,
                               .EnemiesContainer = _enemiesContainer,
                               .LootFxTarget = tab->GetChest(),
                               .Camera = _camera,
                               .StartPositionRandomRadius = _startPositionRandomRadius,
                               .EnemiesStartFillLocator = _enemiesStartFillLocator};
    for (const configs::IdleEnemySpawnerConfig& config : _locationConfig->EnemySpawners()) {
        co_await _enemySpawners.emplace_back(Make<IdleEnemySpawner>())->Initialize(config, stage);
    }
}

Task<> IdleViewController::CreateVehicle(bool animateCamera) {
    const configs::VehicleConfig& config = IdleHelper::State().GetCurrentVehicleConfig();
    _vehicle = co_await AssetHelper::InstantiateAsync<IdleVehicleView>(config.AssetReference(), _vehicleContainer);
    UpdateCameraByVehicle(animateCamera);
    co_await _vehicle->Initialize(config);
}

Task<> IdleViewController::ChangeVehicle() {
    co_await _vehicle->Hide();
    // Takes its own reference to the old vehicle, since CreateVehicle puts the new one into
    // _vehicle while the old one waits to be destroyed.
    DestroyPrevVehicle(_vehicle).Forget();
    co_await CreateVehicle(true);
    co_await _vehicle->Show();
}

Task<> IdleViewController::DestroyPrevVehicle(Ref<IdleVehicleView> prevVehicle) {
    co_await engine::Delay(0.5f, LobbyCore::Cts());
    prevVehicle->Dispose();
    prevVehicle->Node().Destroy();
}

void IdleViewController::UpdateCameraByVehicle(bool animate) {
    // Read from the state and not from _vehicle, so the camera can be set without a loaded view.
    const configs::VehicleConfig& config = IdleHelper::State().GetCurrentVehicleConfig();
    const bool tablet = helpers::DeviceHelper::IsTabletDevice();
    const float size = tablet ? config.CameraSizeTablet() : config.CameraSizePhone();
    const Vector3 position = tablet ? config.CameraPositionTablet() : config.CameraPositionPhone();
    if (animate) {
        TweenValue(_camera, &Camera::OrthographicSize, &Camera::SetOrthographicSize, size, _cameraChangeDuration)
            .KilledBy(LobbyCore::Cts());
        TweenPosition(_camera->Node(), position, _cameraChangeDuration).KilledBy(LobbyCore::Cts());
    } else {
        _camera->SetOrthographicSize(size);
        _camera->Node().SetPosition(position);
    }
}

void IdleViewController::OnEnabled() {
    // The object can be enabled before the first vehicle has loaded.
    if (_vehicle) _vehicle->ShowImmediate();
}

void IdleViewController::OnFixedUpdate() {
    // Null until InitializeEnemies has made it.
    if (_poolingManager) _poolingManager->FixedUpdate();
}

void IdleViewController::OnUpdate() {
    for (const auto& spawner : _enemySpawners) spawner->MyUpdate();
    // The exchange stores the new size and returns the old one, so a change is acted on once, in
    // the frame that finds it.
    if (std::exchange(_lastScreenSize, Screen::Size()) != Screen::Size()) UpdateCameraByVehicle(false);
}

void IdleViewController::OnLateUpdate() {
    if (_poolingManager) _poolingManager->LateUpdate();
}

void IdleViewController::OnDestroyed() {
    GlobalEventManager::Unsubscribe(*this);
    if (_poolingManager) _poolingManager->Dispose();
}

void IdleViewController::OnEvent(const IdleUpgradedEvent& event) {
    // A special level brings in the vehicle anew, and its Show ends with the level-up effect;
    // other levels play that effect on the present one.
    if (event.NewLevelConfig->IsSpecial()) {
        ChangeVehicle().Forget();
    } else {
        _vehicle->ShowLevelUpFx();
    }
}

void IdleViewController::OnEvent(const IdleEnemyDieEvent& event) {
    // From here on shots pass over this enemy, though it may still be playing its death.
    std::erase(*_enemies, event.Enemy);
}

void IdleViewController::OnEvent(const IdleHeroShootEvent& event) {
    // The search below needs at least one element.
    if (_enemies->empty()) return;
    // Enemies come from the right, so the smallest x is the front: of 3, 1.5 and 4 it is 1.5. The
    // range form of min returns a copy of the Ref, which stays valid when Hit leads to the entry's
    // removal from the list.
    const auto front = std::ranges::min(*_enemies, {}, [](const auto& enemy) { return enemy->Node().Position().x; });
    front->Hit(event.Damage);
}

void IdleViewController::OnEvent(const IdleCameraShakeEvent&) {
    const Ref<SceneObject> camera = _camera->Node();
    engine::Tween::KillAllOf(camera);
    engine::TweenShake(camera, 0.3f, 1.f);
}

}  // namespace idle
