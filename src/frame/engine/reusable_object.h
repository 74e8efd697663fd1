#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace pooling {

class Pool;

/// The base of every pooled object. An idle one is inactive but alive, so references to it stay true.
class ReusableObject : public engine::Component {
public:
    engine::SceneObject& Transform() const { return Node(); }
    void Initialize(engine::Ref<Pool> cache) { _cache = cache; }
    /// True while the object waits in its pool.
    bool IsIdle() const { return _idle; }

    /// Resets the object and hands it back, calling off any delayed return. An idle object ignores both forms.
    void ReturnToCache();
    /// The same after a stretch of game time.
    void ReturnToCache(float delay);

    /// Clears what one use left behind. Runs on every return, while the object is still active.
    virtual void Dispose() {}

private:
    friend class Pool;
    void CancelDelayedReturns();

    engine::Ref<Pool> _cache;
    std::vector<engine::Task<>> _delayedReturns;
    bool _returnToCacheLocked = false;
    bool _idle = false;
    ENGINE_FIELDS(ReusableObject, engine::Component)
};

}  // namespace pooling
