#pragma once

#include <vector>

#include "battle/utils/second_order_dynamics.h"
#include "frame/prelude.h"

namespace core {

struct PositionOffset {
    float Angle = 0.f;
    Vector3 Offset{0.f};
    ENGINE_RECORD(PositionOffset, Angle, Offset)
};

struct AngleOffset {
    float Angle = 0.f;
    float Offset = 0.f;
    ENGINE_RECORD(AngleOffset, Angle, Offset)
};

/// Shifts a bone from its rest by how steeply its rig aims. The table is sorted by angle and blended between its rows,
/// and the bone follows it like a spring.
class BonePositionOffset final {
public:
    void CaptureRestPose();
    void Restart() { Dynamics = {DynamicsSettings, Vector3(0.f), /*precise=*/true}; }
    void Update(float aimAngle, float weight, float deltaTime);

private:
    Ref<SceneObject> Bone;
    SecondOrderDynamics::Settings DynamicsSettings{5.f, 0.2f, -1.f};
    std::vector<PositionOffset> Offsets;

    Vector3 DefaultPosition{0.f};
    SecondOrderDynamics::V3 Dynamics;
    ENGINE_RECORD(BonePositionOffset, Bone, DynamicsSettings, Offsets)
};

/// The same for a bone's turn, which is blended the short way round.
class BoneAngleOffset final {
public:
    void CaptureRestPose();
    void Restart() { Dynamics = {DynamicsSettings, 0.f, /*precise=*/true}; }
    void Update(float aimAngle, float weight, float deltaTime);

private:
    Ref<SceneObject> Bone;
    SecondOrderDynamics::Settings DynamicsSettings{5.f, 0.2f, -1.f};
    std::vector<AngleOffset> Offsets;

    float DefaultAngle = 0.f;
    SecondOrderDynamics::S Dynamics;
    ENGINE_RECORD(BoneAngleOffset, Bone, DynamicsSettings, Offsets)
};

}  // namespace core
