/*
 * Moves an effect tile by whole periods to where the camera looks, then shows it only while its
 * box is in view.
 */
#include "lobby/map/saga_fx.h"

#include "engine/core/register.h"
#include "engine/render/camera.h"
#include "lobby/map/map_tiling.h"

namespace lobby {

ENGINE_REGISTER(SagaFX)

void SagaFX::OnStarted() {
    _camera = engine::Camera::Main();
}

void SagaFX::OnLateUpdate() {
    if (!_camera) return;
    // Two tiles of length 20 repeat every 40, so each skips over the other's place.
    const float period = _bounds.Size().z * static_cast<float>(_tilesCount);
    Vector3 position = Node().Position();
    position.z += period * static_cast<float>(MapTiling::PeriodsToView(*_camera, position.z, _bounds.Center.z, period));
    Node().SetPosition(position);
    _root->SetActive(MapTiling::IsInView(*_camera, _bounds, position));
}

}  // namespace lobby
