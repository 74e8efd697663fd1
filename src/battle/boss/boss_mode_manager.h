#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/prelude.h"

namespace events {

/// A boss phase has begun or ended.
struct BossActiveEvent final {
    bool IsBossActive = false;
};

}  // namespace events

namespace core {

class BossArenaLimiter;
class BossBehaviours;
class EnemyControllerBase;
class FenceWithBoss;
enum class FiledItemType : int;

struct BossEntry {
    std::string EnemyId;
    /// Dropped on top of the boss's own loot, one draw from each table.
    std::vector<OrderedMap<FiledItemType, float>> Loot;
    /// Takes the place of the boss's own cycle, when set.
    std::shared_ptr<const BossBehaviours> Behaviours;
};

/// Runs a boss phase: clears the field, puts up the fence, brings the bosses in, and takes the fence down once they are
/// dead. Density spawning rests meanwhile.
class BossModeManager final : public Object {
public:
    /// Ends when the phase does. Bosses for which the fence has no locator stay away. Cancelling kills the others.
    Task<> Spawn(std::string targetActorId, std::string fenceKey, std::vector<BossEntry> bosses,
                 CancellationToken token);

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool value);
    /// Counts phases, not bosses.
    int SpawnedCount() const { return _spawnedCount; }
    /// Empty between phases.
    const Ref<FenceWithBoss>& Fence() const { return _fence; }
    /// What the bosses of the present or last phase have left together, in whole percent.
    int GetBossHealthPart() const;
    bool IsBossAlive() const;

    Ref<BossArenaLimiter> Limiter;

private:
    /// One life of a pooled enemy.
    struct Boss {
        Ref<EnemyControllerBase> Enemy;
        int Life = 0;

        float Health() const;
    };

    Task<Boss> SpawnBoss(BossEntry entry, Ref<SceneObject> locator);
    Task<> Fight(std::vector<BossEntry> entries, Ref<FenceWithBoss> fence, CancellationToken token);
    /// Returns early, without throwing, when the token is cancelled.
    Task<> Rest(float seconds, CancellationToken token);

    bool _isActive = false;
    int _spawnedCount = 0;
    std::vector<Boss> _enemies;
    Ref<FenceWithBoss> _fence;
};

}  // namespace core
