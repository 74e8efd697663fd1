/*
 * Hands the authored settings to the zone manager, which creates the zone, and ends at once. The
 * shape decides which of two calls is made and so which fields count.
 */
#include "battle/core.h"
#include "battle/zones/battle_royale_manager.h"
#include "engine/core/register.h"
#include "scenarios/nodes/level_scenario_action_node.h"

namespace level_scenarios {

/// Starts a circle closing in on the player, or a wall moving across the level.
class AddDamageZone final : public LevelScenarioActionNode {
public:
    enum class Shape { Line, Round };
    ENGINE_NESTED_ENUM(Shape, Line, Round)

private:
    Task<bool> ExecuteInternal(Context) override {
        core::BattleRoyaleManager& zones = core::Core::Instance().BattleRoyaleManager();
        if (_shape == Shape::Round) {
            // Cooldown, damage, speed and radius are all floats in a row, so swapping two of them
            // would still compile.
            zones.SpawnBRZoneRound(_zoneId, _damageCooldown, _damage, _speed, _startRadius, _removeExistingZones,
                                   _startOffset);
        } else {
            zones.SpawnBRZoneLine(_zoneId, _damageCooldown, _damage, _speed, _motionAngle, _removeExistingZones,
                                  _startOffset, _useOtherZoneAsStartPoint, _startPointZoneId);
        }
        return Done();
    }

    Shape _shape = Shape::Line;
    std::string _zoneId;
    bool _removeExistingZones = false;
    float _damage = 0.f;
    float _damageCooldown = 0.f;
    float _speed = 0.f;
    // Used by the line only.
    float _motionAngle = 0.f;
    // Used by the round zone only.
    float _startRadius = 0.f;
    // Used by both shapes.
    float _startOffset = 5.f;
    // This flag and the zone id below go to the line only, and a round zone ignores them.
    bool _useOtherZoneAsStartPoint = false;
    std::string _startPointZoneId;
    ENGINE_FIELDS(AddDamageZone, LevelScenarioActionNode, _shape, _zoneId, _removeExistingZones, _damage,
                  _damageCooldown, _speed, _motionAngle, _startRadius, _startOffset, _useOtherZoneAsStartPoint,
                  _startPointZoneId)
};

ENGINE_REGISTER(AddDamageZone, "LevelScenarios.Nodes.Level.AddDamageZone")

}  // namespace level_scenarios
