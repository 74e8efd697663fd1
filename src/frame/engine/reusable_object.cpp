/*
 * Brings a pooled object back to its pool, at once or after a delay, with the delayed form ending
 * in the immediate one.
 */
#include "frame/engine/reusable_object.h"

#include "engine/core/guard.h"
#include "engine/core/register.h"
#include "engine/tasks/waits.h"
#include "frame/engine/pool.h"

namespace pooling {

ENGINE_REGISTER(ReusableObject)

void ReusableObject::ReturnToCache() {
    CancelDelayedReturns();
    if (_idle || _returnToCacheLocked || IsDestroyed()) return;
    // `Dispose` can be overridden and may call `ReturnToCache` itself; the lock turns that inner
    // call away.
    _returnToCacheLocked = true;
    const engine::Guard unlock([this] { _returnToCacheLocked = false; });
    Dispose();
    if (_cache) {
        _cache->ReturnInstanceToCache(*this);
    } else if (_cache.GetHandle() != engine::Handle{}) {
        Node().Destroy();  // it has outlived its pool
    } else {
        engine::WriteLog(engine::Severity::Error, Node().Name());
    }
}

void ReusableObject::ReturnToCache(float delay) {
    if (!_idle) _delayedReturns.push_back(engine::CallAfter(delay, {this, [this] { ReturnToCache(); }}));
}

void ReusableObject::CancelDelayedReturns() {
    // A return left pending from one use would otherwise cut short the next.
    for (const engine::Task<>& pending : _delayedReturns) pending.Stop();
    _delayedReturns.clear();
}

}  // namespace pooling
