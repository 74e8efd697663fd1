/*
 * Answers overlap and cast queries in two stages: the world's indexes offer candidates from the
 * chosen layers, then an exact test on each one's stepped shape decides. Results go straight into
 * the caller's buffer.
 */
#include "engine/physics/physics.h"

#include "engine/core/services.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// Keeps the swept box finite: an infinite distance times a zero component of the direction would
// be NaN.
constexpr float LongestCast = 1e5f;

}  // namespace

bool Physics::AnyInCircle(Vector2 center, float radius, LayerMask layers) {
    Collider* found[1];
    return !FindInCircle(center, radius, layers, found).empty();
}

std::span<Collider*> Physics::FindInCircle(Vector2 center, float radius, LayerMask layers,
                                           std::span<Collider*> buffer) {
    return Find(Shape::Circle(center, std::max(radius, 0.f)), layers, buffer);
}

std::span<Collider*> Physics::FindInBox(Vector2 center, Vector2 size, LayerMask layers, std::span<Collider*> buffer) {
    return Find(Shape::Box({center}, size), layers, buffer);
}

std::span<Collider*> Physics::Find(const Shape& area, LayerMask layers, std::span<Collider*> buffer) {
    std::size_t count = 0;
    Service<PhysicsWorld>().VisitNear(area, layers, [&](Collider& collider) {
        if (count < buffer.size() && collider._shape.Overlaps(area)) buffer[count++] = &collider;
        // Ends the visit once the buffer is full, so which colliders are kept depends on the
        // visiting order, not on distance.
        return count < buffer.size();
    });
    return buffer.first(count);
}

std::span<CastHit> Physics::CastAll(Vector2 origin, float radius, Vector2 direction, float distance, LayerMask layers,
                                    std::span<CastHit> buffer) {
    direction = Normalized(direction);
    const Vector2 travel = direction * Clamp(distance, 0.f, LongestCast);
    // An upright box around the whole path. From (0, 0) with radius 1 and travel (6, 0) it is
    // centred on (3, 0), 8 wide and 2 high.
    const Shape swept = Shape::Box({origin + travel / 2.f}, glm::abs(travel) + 2.f * radius);
    std::size_t count = 0;
    Service<PhysicsWorld>().VisitNear(swept, layers, [&](Collider& collider) {
        const std::optional<ShapeHit> hit = collider._shape.Cast(origin, radius, direction, distance);
        if (!hit) return true;
        // Sorted in as it comes, so that a full buffer loses the farthest.
        std::size_t place = count;
        count = std::min(count + 1, buffer.size());
        // With room for two and hits at 1 and 5, a hit at 3 pushes out the 5 and lands second.
        for (; place > 0 && buffer[place - 1].Distance > hit->Distance; --place) {
            if (place < count) buffer[place] = buffer[place - 1];
        }
        if (place < count) buffer[place] = {*hit, &collider};
        // Goes on even with a full buffer, since a nearer hit may still come.
        return true;
    });
    return buffer.first(count);
}

std::optional<CastHit> Physics::CastFirst(Vector2 origin, float radius, Vector2 direction, float distance,
                                          LayerMask layers) {
    CastHit hit[1];
    return CastAll(origin, radius, direction, distance, layers, hit).empty() ? std::nullopt : std::optional(hit[0]);
}

}  // namespace engine
