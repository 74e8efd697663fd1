#pragma once

#include "frame/engine/reusable_object.h"
#include "frame/prelude.h"

namespace core {

/// Warns of a boss's minion, and then turns into it. The minion is an ordinary enemy that outlives the boss.
class MinionSpawner final : public pooling::ReusableObject {
public:
    void Play(Vector3 position, float warningDuration, std::string enemyType);
    void Dispose() override;

private:
    void SpawnEnemy();

    Ref<SceneObject> _warningView;
    std::string _enemyType;
    Task<> _hatching;
    ENGINE_FIELDS(MinionSpawner, pooling::ReusableObject, _warningView)
};

}  // namespace core
