/*
 * Finds or creates pools by asset key or by template, and tops them up over several frames.
 * Requests go through `PoolOf`, which makes a missing pool on first use; the two lookups are
 * separate, so a key and the template behind it get a pool each. The late update queues the pools
 * that are short, then serves that queue while the shared budget allows.
 */
#include "frame/engine/pooling_manager.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/services.h"
#include "frame/engine/frame_locker.h"

namespace pooling {

using engine::Ref;
using engine::Task;

helpers::FrameLocker& PoolingManager::FrameLocker() {
    struct SharedBudget {
        helpers::FrameLocker Locker{MaxAutoInstantiationsPerFrame};
    };
    return engine::Service<SharedBudget>().Locker;
}

PoolingManager::PoolingManager() : _root(engine::SceneObject::Create("ReusableRoot")) {
    _root->SetActive(false);
}

void PoolingManager::Dispose() {
    for (const auto& pool : _keyPools) {
        if (pool) pool->Dispose();
    }
}

Task<> PoolingManager::InitializePool(std::string key, int targetInstancesCount) {
    // A pool made by this call already has the target, so setting it again does nothing; only a
    // pool that existed before is changed.
    PoolOf(key, targetInstancesCount).SetTargetInstancesCount(targetInstancesCount);
    co_return;
}

void PoolingManager::InitializePool(const Ref<ReusableObject>& res, int targetInstancesCount) {
    PoolOf(res, targetInstancesCount).SetTargetInstancesCount(targetInstancesCount);
}

Task<Ref<Pool>> PoolingManager::GetPool(std::string key) {
    co_return PoolOf(key);
}

Task<> PoolingManager::FillReusableCache(std::string key, int count, bool setTargetInstanceCount) {
    // Unclamped, so a small count is taken as it is, and the limit of 30 applies only when the
    // count also becomes the target.
    PoolOf(key).FillCache(count, false, setTargetInstanceCount);
    co_return;
}

void PoolingManager::FixedUpdate() {
    FrameLocker().Lock(1);
}

void PoolingManager::LateUpdate() {
    for (const auto& pool : _keyPools) EnqueueIfShort(*pool);
    for (const auto& pool : _templatePools) EnqueueIfShort(*pool);
    // Each turn makes at most one instance and sends a pool that is still short to the back. If A
    // and B each lack two, the order is A, B, A, B.
    while (!_autoCacheQueue.empty() && FrameLocker().CanActivate()) {
        Pool& pool = *_autoCacheQueue.front();
        _autoCacheQueue.pop_front();
        // Cleared before `EnqueueIfShort` below, which would otherwise take the pool for queued
        // and skip it.
        pool.InQueue = false;
        // Checked again, since direct requests or returns may have filled the pool while it
        // waited.
        if (pool.IsRequiresPrecache()) pool.CreateNewInstance();
        EnqueueIfShort(pool);
    }
}

Pool& PoolingManager::PoolOf(std::string_view key, int target) {
    if (const auto known = _reusableCaches.find(key); known != _reusableCaches.end()) return *known->second;
    // Nothing is registered until the template is there, so a failed request leaves no pool to wait for.
    CancellationToken.ThrowIfCancelled();
    const auto res = engine::Assets::Template(key)->Get<ReusableObject>();
    if (!res) throw engine::DataError(fmt::format("\"{}\" cannot be pooled: it has no ReusableObject", key));
    Pool& pool = CreatePool(_keyPools, res, target);
    _reusableCaches.emplace(key, pool);
    return pool;
}

Pool& PoolingManager::PoolOf(const Ref<ReusableObject>& res, int target) {
    if (const auto known = _reusableCachesRes.find(res); known != _reusableCachesRes.end()) return *known->second;
    Pool& pool = CreatePool(_templatePools, res, target);
    _reusableCachesRes.emplace(res, pool);
    return pool;
}

Pool& PoolingManager::CreatePool(std::vector<engine::Owned<Pool>>& pools, const Ref<ReusableObject>& res, int target) {
    const engine::ActiveScopeGuard scope(Scope());
    auto pool = engine::Make<Pool>();
    pool->Initialize(res, _root, target);
    // The vectors own the pools; the lookups and the queue only refer to them.
    return *pools.emplace_back(std::move(pool));
}

void PoolingManager::EnqueueIfShort(Pool& pool) {
    if (pool.InQueue || !pool.IsRequiresPrecache()) return;
    pool.InQueue = true;
    _autoCacheQueue.emplace_back(pool);
}

}  // namespace pooling
