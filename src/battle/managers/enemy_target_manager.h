#pragma once

#include <span>
#include <vector>

#include "battle/spawning/enemy_spawn_data.h"
#include "characters/enemy_type.h"

namespace core {

class EnemyControllerBase;

/// Decides what each enemy chases: the hero, or the nearest of the objects that the scenario has named. Most of the
/// enemies that follow the hero around the map are kept on the hero.
class EnemyTargetManager final : public Object {
public:
    struct Entry {
        Ref<SceneObject> Transform;
        /// Refreshed four times a second.
        Vector3 Position;
    };

    /// One enemy's target. It is chosen anew every few seconds, and its position is read only now and then while it is
    /// far away. Every query takes the enemy's own position.
    class Target final {
    public:
        explicit Target(Ref<EnemyControllerBase> owner);

        void Reset();
        /// Does nothing unless the actor is a character and the time is positive.
        void SetPriorityActor(const PriorityActor& actor);

        Ref<SceneObject> GetTransform(Vector3 position);
        Vector3 GetPosition(Vector3 position, bool accurate);
        bool IsTargetIsPlayer(Vector3 position);
        /// Not normalised. An elite runs from a Titan that scares enemies.
        Vector3 GetDirection(EnemyType enemyType, Vector3 position);

    private:
        void Update(Vector3 position);

        Ref<EnemyControllerBase> _owner;
        Ref<SceneObject> _target;
        Vector3 _targetPosition{};
        float _updateTime = 0.f;
        float _getTargetTime = 0.f;
    };

    /// Enemies within `maxDistanceToPlayer` of the hero ignore the targets.
    void SetTargets(float maxDistanceToPlayer, std::span<const Ref<SceneObject>> targets);
    const std::vector<Entry>& Targets() const { return _targets; }
    Ref<SceneObject> GetTarget(Vector3 position, const EnemyControllerBase& enemy);

    void Update();
    void LateUpdate();

private:
    bool TakeForHeroShare(const EnemyControllerBase& enemy);

    std::vector<Entry> _targets;
    float _maxDistanceToPlayer = 0.f;
    float _updateTime = 0.f;
    // How many queries were answered with the hero and with anything else, in this frame and in the last.
    int _playerCount = 0;
    int _otherCount = 0;
    int _previousPlayerCount = 0;
    int _previousOtherCount = 0;
};

}  // namespace core
