/*
 * Moves the zones, measures how far a point lies from safe ground and hits the player there on a
 * shared cooldown. Each late update first settles whether a boss arena stands, then moves the
 * zones, then deals damage, and the later steps rely on the state left by the earlier ones. Zone
 * distances are merged into one smooth bound, which the arena weight then blends towards the
 * arena's box. That weight also slides zone centres and pushes lines outwards, so the ground
 * changes gradually.
 */
#include "battle/zones/battle_royale_manager.h"

#include "battle/boss/boss_mode_manager.h"
#include "battle/boss/fence_with_boss.h"
#include "battle/core.h"
#include "characters/hero/player_controller.h"
#include "frame/utils/math_utils.h"

namespace core {

namespace {

constexpr float SmallestZone = 1.f;
constexpr float BlendSeconds = 1.f;

float DistanceToCircle(Vector2 point, float radius) {
    return engine::Length(point) - radius;
}

float DistanceToBox(Vector2 point, Vector2 halfSize, float rounding) {
    // `beyond` is measured from the box shrunk by the rounding. For half size (4, 4), rounding 1
    // and point (5, 0) it is (2, -3), which gives 0 + 2 - 1 = 1 outside.
    const Vector2 beyond = glm::abs(point) - (halfSize - rounding);
    return std::min(std::max(beyond.x, beyond.y), 0.f) + engine::Length(glm::max(beyond, 0.f)) - rounding;
}

float DistanceToLine(Vector2 point, Vector2 pointOnLine, Vector2 direction) {
    // A cross product, which is a true distance only for a direction of length 1. For direction
    // (-1, 0), a point one above the line gives -1, the safe side.
    return (point.y - pointOnLine.y) * direction.x - direction.y * (point.x - pointOnLine.x);
}

// A maximum with a soft corner. Once the distances differ by `smoothing` or more it is the plain
// larger one; two distances of 0 with smoothing 1 give 0.25, so safe ground shrinks a little where
// bounds meet. `smoothing` must not be zero.
float SmoothIntersection(float first, float second, float smoothing) {
    const float share = engine::Clamp01(0.5f - (second - first) * 0.5f / smoothing);
    return (first - second) * share + second + share * smoothing * (1.f - share);
}

Vector2 GetNearestPointOnSegment(Vector2 point, Vector2 start, Vector2 direction) {
    // The segment is one `direction` long, so the result lies on the line but need not be the
    // nearest point of the whole line.
    return start + direction * engine::Clamp01(glm::dot(point - start, direction));
}

/// The way that a line moves, which is towards its safe side.
Vector2 Ahead(Vector2 lineDirection) {
    return {lineDirection.y, -lineDirection.x};
}

Vector2 PlayerPosition() {
    return Core::Instance().Player()->Node().Position2D();
}

}  // namespace

void BattleRoyaleManager::SpawnBRZoneRound(const std::string& zoneId, float damageCooldown, float damage, float speed,
                                           float startRadius, bool removeExisting, float startOffset) {
    MakeRoom(zoneId, removeExisting);
    // With radius 10 and offset 2 the centre lies 8 below the player, who is then 2 inside the top
    // edge.
    const Vector2 center = PlayerPosition() - Vector2(0.f, startRadius - startOffset);
    Add(zoneId, {.Speed = speed, .Transform = center, .Radius = startRadius}, damageCooldown, damage);
}

void BattleRoyaleManager::SpawnBRZoneLine(const std::string& zoneId, float damageCooldown, float damage, float speed,
                                          float motionAngle, bool removeExisting, float startOffset,
                                          bool useOtherZoneAsStartPoint, const std::string& startPointZoneId) {
    MakeRoom(zoneId, removeExisting);
    const Vector2 direction = engine::Rotated({-1.f, 0.f}, motionAngle);
    const Vector2 start = useOtherZoneAsStartPoint ? GetZone(startPointZoneId).Transform : PlayerPosition();
    const Vector2 point = start - Ahead(direction) * startOffset;
    Add(zoneId, {.Speed = speed, .Type = ZoneType::Line, .Transform = point, .Direction = direction}, damageCooldown,
        damage);
}

void BattleRoyaleManager::MakeRoom(const std::string& zoneId, bool removeExisting) {
    // Removal comes first, so a call that clears the zones may reuse an id and cannot hit the
    // limit.
    if (removeExisting) RemoveAllZones();
    if (_zones.TryGet(zoneId)) throw std::invalid_argument("Battle Royale Zone with id " + zoneId + " already exists");
    if (ZonesCount() >= MaxZonesCount) throw std::length_error("Too many Battle Royale Zones");
}

void BattleRoyaleManager::Add(const std::string& zoneId, const Zone& zone, float damageCooldown, float damage) {
    _zones[zoneId] = zone;
    _damage = damage;
    _damageCooldown.SetCooldown(damageCooldown);
    // Only the first zone starts the cooldown, which gives the player one full length before a
    // hit. Later zones leave a running cooldown alone.
    if (ZonesCount() == 1) _damageCooldown.OnAction();
}

void BattleRoyaleManager::RequireZone(const std::string& zoneId) const {
    if (!_zones.TryGet(zoneId)) throw std::out_of_range("No Battle Royale Zone with id " + zoneId + " found");
}

Zone BattleRoyaleManager::GetZone(const std::string& zoneId) const {
    RequireZone(zoneId);
    return *_zones.TryGet(zoneId);
}

void BattleRoyaleManager::RemoveZones(std::span<const std::string> zonesIds) {
    for (const std::string& id : zonesIds) {
        RequireZone(id);
        _zones.erase(id);
    }
}

void BattleRoyaleManager::SetBRZonesParams(std::span<const std::string> zonesIds, float damage, float speed) {
    for (const std::string& id : zonesIds) {
        // Checked first because indexing a missing id would create a zone. An unknown id throws
        // before the common damage changes, but zones earlier in the list keep their new speed.
        RequireZone(id);
        _zones[id].Speed = speed;
    }
    _damage = damage;
}

void BattleRoyaleManager::SetAllBRZonesParams(float damage, float speed) {
    for (auto& [id, zone] : _zones) zone.Speed = speed;
    _damage = damage;
}

void BattleRoyaleManager::LateUpdate() {
    // Must run first: the zones stop in the same frame that a fence appears, and the damage uses
    // the new weight.
    UpdateArena();
    UpdateZones();
    UpdateDamage();
}

void BattleRoyaleManager::UpdateArena() {
    if (_blend) {
        const float share = utils::MathUtils::SmoothStep(0.f, BlendSeconds, Clock::Now() - _blend->StartTime);
        _arenaWeight = engine::Lerp(_blend->From, _bossModeActive ? 1.f : 0.f, share);
        if (share >= 1.f) _blend.reset();
    }

    const Ref<FenceWithBoss>& fence = Core::Instance().BossModeManager().Fence();
    // Past this line the fence has just appeared or gone.
    if (static_cast<bool>(fence) == _bossModeActive) return;
    _bossModeActive = !_bossModeActive;
    // With no zones there is nothing to blend from or to, so the weight jumps.
    if (_zones.empty()) {
        _arenaWeight = _bossModeActive ? 1.f : 0.f;
        _blend.reset();
    } else {
        // Starts from the present weight, so a fence that goes in mid-blend causes no jump: at 0.4
        // the way back begins at 0.4.
        _blend = Blend{_arenaWeight, Clock::Now()};
    }
    // Once the fence is gone the last centre and size stay, because the blend back still needs
    // them.
    if (!fence) return;
    _arenaCenter = fence->Borders().Center;
    _arenaSize = fence->Borders().Extents;
}

void BattleRoyaleManager::UpdateZones() {
    if (_bossModeActive) return;
    for (auto& [id, zone] : _zones) {
        const float step = zone.Speed * Clock::Delta();
        switch (zone.Type) {
            case ZoneType::Circle:
                zone.Radius = std::max(zone.Radius - step, SmallestZone);
                break;
            case ZoneType::Box:
                // Both half sizes lose the same step, so a long box keeps its difference until the
                // shorter side reaches the minimum.
                zone.Size = glm::max(zone.Size - step, SmallestZone);
                break;
            case ZoneType::Line:
                zone.Transform += Ahead(zone.Direction) * step;
                break;
        }
    }
}

void BattleRoyaleManager::UpdateDamage() {
    const Ref<PlayerController>& player = Core::Instance().Player();
    // The player is tested first because `PlayerPosition` dereferences it. The cooldown restarts
    // only on a hit, so once it has run out, stepping onto bad ground hurts at once.
    if (!player || !_damageCooldown.IsCool() || !IsInDamageZone(PlayerPosition(), PlayerRadius)) return;
    _damageCooldown.OnAction();
    player->Hit(_damage, {}, PlayerController::DamageType::Unknown, /*isSilent=*/false, /*hasBleed=*/false, 0.f, 0.f,
                /*ignoreDefence=*/true);
}

BattleRoyaleManager::ZoneData BattleRoyaleManager::GetZoneData(int index) const {
    if (index < 0 || index >= ZonesCount()) return {};
    const Zone& zone = std::next(_zones.begin(), index)->second;
    if (!zone.Active) return {};
    // The last two values depend on the type: radius and 0, half size, or line direction.
    const Vector2 shape = zone.Type == ZoneType::Circle ? Vector2(zone.Radius, 0.f)
                          : zone.Type == ZoneType::Box  ? zone.Size
                                                        : zone.Direction;
    return {zone.Type, {zone.Transform, shape}, true};
}

bool BattleRoyaleManager::IsInDamageZone(Vector2 position, float radius) const {
    const Distance distance = DistanceToZones(position);
    // With radius 0.5, a centre at -0.4 already counts as hurt, and one at -0.6 does not.
    return distance.AnyActiveZone && distance.Value > -radius;
}

BattleRoyaleManager::Distance BattleRoyaleManager::DistanceToZones(Vector2 point) const {
    Distance zones;
    for (const auto& [id, zone] : _zones) {
        if (!zone.Active) continue;
        const float distance = DistanceToZone(point, zone);
        // The first active zone is taken as it is; merging it with the initial 0 would bend the
        // bound.
        zones = {zones.AnyActiveZone ? SmoothIntersection(zones.Value, distance, UnionSmoothing) : distance, true};
    }
    // The arena begins as round as it can be, and gets its corners late in the blend.
    const float rounding =
        engine::Lerp(std::min(_arenaSize.x, _arenaSize.y), BoxRounding, _arenaWeight * _arenaWeight * _arenaWeight);
    const float arena = DistanceToBox(point - _arenaCenter, _arenaSize, rounding);
    // Without an active zone the value says nothing about safety, so callers must check the flag
    // too.
    return {engine::Lerp(zones.Value, arena, _arenaWeight), zones.AnyActiveZone};
}

float BattleRoyaleManager::DistanceToZone(Vector2 point, const Zone& zone) const {
    const Vector2 fromCenter = point - engine::Lerp(zone.Transform, _arenaCenter, _arenaWeight);
    switch (zone.Type) {
        case ZoneType::Circle:
            return DistanceToCircle(fromCenter, zone.Radius);
        case ZoneType::Box:
            return DistanceToBox(fromCenter, zone.Size, BoxRounding);
        case ZoneType::Line:
            return DistanceToLine(point, GetLinePivot(zone.Transform, zone.Direction), zone.Direction);
    }
    throw std::out_of_range("Unknown zone type");
}

Vector2 BattleRoyaleManager::GetLinePivot(Vector2 pointOnLine, Vector2 lineDirection) const {
    Vector2 deepest = pointOnLine;
    for (const Vector2& side : {Vector2(1, 1), Vector2(-1, 1), Vector2(-1, -1), Vector2(1, -1)}) {
        const Vector2 corner = _arenaCenter + _arenaSize * side;
        // Each corner is compared with the line through the deepest point so far, which leaves the
        // corner farthest on the unsafe side, or the line's own point if none lies there.
        if (DistanceToLine(corner, deepest, lineDirection) > 0.f) deepest = corner;
    }
    // At weight 0 the line stays put, and at 1 it passes through the deepest corner. A line at
    // height 0 moving up, with that corner at -2, lies at -1 for weight 0.5.
    return engine::Lerp(GetNearestPointOnSegment(deepest, pointOnLine, lineDirection), deepest, _arenaWeight);
}

}  // namespace core
