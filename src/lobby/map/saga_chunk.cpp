/*
 * Recycles a stretch of the map along z. In each late update the chunk first jumps by whole cycles
 * toward the camera's aim, then switches its root by whether its floor is in view, and runs the
 * callback when it comes into view.
 */
#include "lobby/map/saga_chunk.h"

#include <optional>

#include "engine/core/register.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "lobby/map/map_tiling.h"
#include "lobby/map/saga_map_level.h"

namespace lobby {

ENGINE_REGISTER(SagaChunk)

void SagaChunk::OnCreated() {
    // Without a camera the chunk has no place yet, so it stays hidden until `Initialize`.
    if (!_camera && _root) _root->SetActive(false);
}

void SagaChunk::Initialize(Ref<engine::Camera> camera, int index, int indexOffset, float cycleSize,
                           Callback<SagaChunk&> activateCallback) {
    _camera = camera;
    _currentIndex = index;
    _indexOffset = indexOffset;
    _cycleSize = cycleSize;
    _activateCallback = std::move(activateCallback);
    // Places the chunk at once. This may run the callback, so the fields above must be set first.
    OnLateUpdate();
}

const engine::Bounds& SagaChunk::Bounds() {
    // Measured once and kept, which holds after a jump because the box is relative to the chunk.
    // While nothing has been measured, later calls try again.
    if (_bounds != engine::Bounds{} || !_floor) return _bounds;
    std::optional<engine::Bounds> box;
    for (const SceneObject* piece : _floor->Children()) {
        const auto renderer = piece->Get<engine::Renderer>();
        if (!renderer) continue;
        // Starting from the first renderer's box keeps the world's origin from being drawn into
        // the result.
        if (!box) box = renderer->WorldBounds();
        box->Encapsulate(renderer->WorldBounds());
    }
    if (box) _bounds = {box->Center - Node().Position(), box->Extents};
    return _bounds;
}

SagaChunk::LevelInfo SagaChunk::GetLevelInfo(int level) const {
    const SagaMapLevel& marker = *_levels.at(static_cast<std::size_t>(level));
    const Vector3 origin = Node().Position();
    LevelInfo info{marker.Node().Position() - origin, {}};
    for (const Ref<SceneObject>& waypoint : marker.WaypointsToLevel()) {
        // An empty waypoint becomes the chunk's own origin, so the count and order of the
        // waypoints hold.
        info.Waypoints.push_back(waypoint ? waypoint->Position() - origin : Vector3(0.f));
    }
    return info;
}

void SagaChunk::OnLateUpdate() {
    if (!_root || !_camera) return;
    FollowCamera();
    const bool inView = MapTiling::IsInView(*_camera, Bounds(), Node().Position());
    if (inView == Visible()) return;
    _root->SetActive(inView);
    if (inView) _activateCallback(*this);
}

void SagaChunk::FollowCamera() {
    const int cycles = MapTiling::PeriodsToView(*_camera, Node().Position().z, Bounds().Center.z, _cycleSize);
    // With 5 chunks in a cycle, slot 2 becomes 7 one cycle on. One cycle back would be -3, before
    // the chain's start, so the chunk stays.
    const int slot = _currentIndex + cycles * _indexOffset;
    if (cycles == 0 || slot < 0) return;
    _currentIndex = slot;
    Node().SetPosition(Node().Position() + Vector3(0.f, 0.f, _cycleSize * static_cast<float>(cycles)));
    // Coming back into view is what labels the markers anew.
    _root->SetActive(false);
}

}  // namespace lobby
