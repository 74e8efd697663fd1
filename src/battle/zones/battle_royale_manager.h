#pragma once

#include <optional>
#include <span>
#include <string>

#include "battle/utils/cooldown_timer.h"
#include "frame/prelude.h"

namespace core {

enum class ZoneType : int { Circle, Box, Line };

/// One bound of the safe ground.
struct Zone {
    float Speed = 0.f;
    bool Active = true;
    ZoneType Type = ZoneType::Circle;
    Vector2 Transform{};  // the centre, or a point of the line
    float Radius = 0.f;
    Vector2 Size{};       // half of a box's
    Vector2 Direction{};  // along a line, with the safe side to its right
};

/// Closes in on the player with shrinking circles and moving lines, and hurts the player who is not inside all of them.
/// While a boss's fence stands the zones rest, and the safe ground blends into the arena.
///
/// Distances are negative on safe ground. Shaders/DamageZone draws by the same sums, so change the two together.
class BattleRoyaleManager final : public Object {
public:
    static constexpr int MaxZonesCount = 8;
    static constexpr float UnionSmoothing = 1.f;
    static constexpr float BoxRounding = 1.f;
    static constexpr float PlayerRadius = 0.5f;

    /// A zone as the shader takes it.
    struct ZoneData {
        ZoneType Type = ZoneType::Circle;
        engine::Vector4 Values{};
        bool Valid = false;
    };

    struct Distance {
        float Value = 0.f;
        bool AnyActiveZone = false;
    };

    /// The player starts `startOffset` inside the circle's top. Damage and its cooldown are common to all zones.
    /// Adding throws for an id in use and for a zone too many; every other call that takes an id, for an unknown one.
    void SpawnBRZoneRound(const std::string& zoneId, float damageCooldown, float damage, float speed, float startRadius,
                          bool removeExisting, float startOffset);
    /// The line starts `startOffset` behind the player or the other zone. At angle 0 it moves up, and at 90 left.
    void SpawnBRZoneLine(const std::string& zoneId, float damageCooldown, float damage, float speed, float motionAngle,
                         bool removeExisting, float startOffset, bool useOtherZoneAsStartPoint,
                         const std::string& startPointZoneId);
    void RemoveAllZones() { _zones.clear(); }
    void RemoveZones(std::span<const std::string> zonesIds);
    void SetBRZonesParams(std::span<const std::string> zonesIds, float damage, float speed);
    void SetAllBRZonesParams(float damage, float speed);
    Zone GetZone(const std::string& zoneId) const;

    void LateUpdate();

    int ZonesCount() const { return static_cast<int>(_zones.size()); }
    ZoneData GetZoneData(int index) const;
    /// Whether that circle reaches ground that hurts.
    bool IsInDamageZone(Vector2 position, float radius) const;
    Distance DistanceToZones(Vector2 point) const;
    float DistanceToZone(Vector2 point, const Zone& zone) const;

    /// How far the safe ground has turned into the arena, from 0 to 1.
    float ArenaWeight() const { return _arenaWeight; }
    Vector2 ArenaCenter() const { return _arenaCenter; }
    /// Half the arena's.
    Vector2 ArenaSize() const { return _arenaSize; }

private:
    struct Blend {
        float From = 0.f;
        float StartTime = 0.f;
    };

    void MakeRoom(const std::string& zoneId, bool removeExisting);
    void Add(const std::string& zoneId, const Zone& zone, float damageCooldown, float damage);
    void RequireZone(const std::string& zoneId) const;
    void UpdateArena();
    void UpdateZones();
    void UpdateDamage();
    /// A point of the line once the arena has pushed it clear of its corners.
    Vector2 GetLinePivot(Vector2 pointOnLine, Vector2 lineDirection) const;

    OrderedMap<std::string, Zone> _zones;
    CooldownTimer _damageCooldown;
    float _damage = 0.f;
    bool _bossModeActive = false;
    float _arenaWeight = 0.f;
    Vector2 _arenaCenter{};
    Vector2 _arenaSize{};
    std::optional<Blend> _blend;
};

}  // namespace core
