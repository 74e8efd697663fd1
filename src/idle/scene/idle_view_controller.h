#pragma once

#include <memory>
#include <vector>

#include "frame/engine/pooling_manager.h"
#include "idle/idle_events.h"
#include "idle/scene/idle_enemy_spawner.h"
#include "idle/scene/idle_scene_events.h"

namespace events {
struct IdleCameraShakeEvent;
}

namespace idle {

class IdleVehicleView;

/// The root of the scene behind the idle tab: the place, the vehicle and the enemies that its crew shoots. It follows
/// the player's progress and never changes it.
class IdleViewController final : public Component {
public:
    Task<> Initialize();

    void OnEnabled() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroyed() override;
    void OnEvent(const events::IdleUpgradedEvent& event);
    void OnEvent(const events::IdleEnemyDieEvent& event);
    void OnEvent(const events::IdleHeroShootEvent& event);
    void OnEvent(const events::IdleCameraShakeEvent&);

private:
    Task<> InitializeBackground();
    Task<> InitializeVehicle();
    Task<> InitializeEnemies();
    Task<> CreateVehicle(bool animateCamera);
    Task<> ChangeVehicle();
    Task<> DestroyPrevVehicle(Ref<IdleVehicleView> prevVehicle);
    void UpdateCameraByVehicle(bool animate);

    Ref<SceneObject> _backgroundContainer;
    Ref<SceneObject> _vehicleContainer;
    std::vector<Ref<SceneObject>> _enemySpawnLocators;
    Ref<SceneObject> _enemiesContainer;
    float _startPositionRandomRadius = 0.f;
    Ref<engine::Camera> _camera;
    float _cameraChangeDuration = 0.f;
    Ref<engine::BoxCollider> _enemiesStartFillLocator;

    Ref<IdleVehicleView> _vehicle;
    Owned<pooling::PoolingManager> _poolingManager;
    const configs::IdleLocationConfig* _locationConfig = nullptr;
    std::shared_ptr<std::vector<Ref<IdleEnemyController>>> _enemies =
        std::make_shared<std::vector<Ref<IdleEnemyController>>>();
    std::vector<Owned<IdleEnemySpawner>> _enemySpawners;
    Vector2 _lastScreenSize;
    ENGINE_FIELDS(IdleViewController, Component, _backgroundContainer, _vehicleContainer, _enemySpawnLocators,
                  _enemiesContainer, _startPositionRandomRadius, _camera, _cameraChangeDuration,
                  _enemiesStartFillLocator)
};

}  // namespace idle
