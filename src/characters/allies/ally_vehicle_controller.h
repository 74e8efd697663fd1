#pragma once

#include "characters/allies/ally_controller.h"
#include "engine/physics/contact_listener.h"

namespace core {

/// An ally that drives along its +x axis, rams the enemies ahead and blows up when it dies. It never stands still while
/// it steers, so a scenario stops it by taking its movement behaviour away.
class AllyVehicleController final : public AllyController, public engine::IContactListener {
public:
    void MyUpdate() override;
    void OnTriggerEntered(engine::Collider& other) override;

private:
    Motion CalculateTargetVelocity() override;
    void Die(float val, bool isSilent) override;

    /// Notes the direction that is wanted in this step, and gives the average of the latest ones.
    Vector2 SmoothDirection(Vector2 wanted);
    Task<> Explode(Vector3 position);

    float _acceleration = 0.f;
    float _torque = 0.f;     // degrees a second, each second
    float _hitDamage = 0.f;  // at full speed
    Ref<SceneObject> _viewTransform;

    std::array<Vector2, 64> _directionHistory{};
    std::size_t _directionHistoryIndex = 0;

    ENGINE_FIELDS(AllyVehicleController, AllyController, _acceleration, _torque, _hitDamage, _viewTransform)
};

}  // namespace core
