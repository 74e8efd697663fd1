#pragma once

#include <optional>
#include <span>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"

namespace engine {

/// What a cast ran into.
struct CastHit : ShapeHit {
    Collider* Target = nullptr;
};

/// Questions about where colliders are. They include triggers, use the stepped poses, see the game's own moves at once
/// and allocate nothing. Those that take a buffer give back the part that they filled, and drop what does not fit; its
/// pointers are good until the end of the frame.
class Physics final {
public:
    static bool AnyInCircle(Vector2 center, float radius, LayerMask layers);
    static std::span<Collider*> FindInCircle(Vector2 center, float radius, LayerMask layers,
                                             std::span<Collider*> buffer);
    /// The box is upright.
    static std::span<Collider*> FindInBox(Vector2 center, Vector2 size, LayerMask layers, std::span<Collider*> buffer);

    /// Moves a circle, or with radius 0 a ray, and gives its hits, the nearest first. Whatever it starts inside is hit
    /// at distance 0.
    static std::span<CastHit> CastAll(Vector2 origin, float radius, Vector2 direction, float distance, LayerMask layers,
                                      std::span<CastHit> buffer);
    static std::optional<CastHit> CastFirst(Vector2 origin, float radius, Vector2 direction, float distance,
                                            LayerMask layers);

private:
    static std::span<Collider*> Find(const Shape& area, LayerMask layers, std::span<Collider*> buffer);
};

}  // namespace engine
