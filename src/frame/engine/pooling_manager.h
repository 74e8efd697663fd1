#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frame/engine/pool.h"

namespace helpers {
class FrameLocker;
}

namespace pooling {

/// The pools of one level or of the idle scene, found by asset key or by template. Its owner forwards the fixed and
/// late updates, in which it tops the pools up a few instances at a time.
///
/// Templates load inside the call, so every task here is finished when it is returned; `Take` is the same without one.
class PoolingManager : public engine::Object {
public:
    static constexpr int MaxAutoInstantiationsPerFrame = 4;
    /// The budget of creations per frame that all managers share.
    static helpers::FrameLocker& FrameLocker();

    PoolingManager();
    virtual engine::Task<> Initialize() { return {}; }
    /// Destroys the idle instances of the key pools; the rest goes with the scene.
    virtual void Dispose();

    engine::Task<> InitializePool(std::string key, int targetInstancesCount);
    void InitializePool(const engine::Ref<ReusableObject>& res, int targetInstancesCount);
    engine::Task<engine::Ref<Pool>> GetPool(std::string key);

    /// Gives nothing for an empty key, or when the template's pooled component is not a `T`.
    template <class T = ReusableObject>
    engine::Ref<T> Take(std::string_view key, bool deactivated = false) {
        if (key.empty()) return nullptr;
        const engine::Ref<ReusableObject> instance = PoolOf(key).GetInstanceFromCache(deactivated);
        const engine::Ref<T> wanted = instance.As<T>();
        if (!wanted) instance->ReturnToCache();
        return wanted;
    }
    template <class T = ReusableObject>
    engine::Task<engine::Ref<T>> GetInstanceFromCache(std::string key, bool deactivated = false) {
        co_return Take<T>(key, deactivated);
    }
    /// Gives nothing for an empty reference.
    template <std::derived_from<ReusableObject> T>
    engine::Ref<T> GetInstanceFromCache(const engine::Ref<T>& res, bool deactivated = false) {
        return res ? PoolOf(res).GetInstanceFromCache(deactivated).template As<T>() : nullptr;
    }

    void FixedUpdate();
    void LateUpdate();

protected:
    engine::Task<> FillReusableCache(std::string key, int count, bool setTargetInstanceCount = false);

    /// Once it is cancelled, requests for a key that has no pool yet end cancelled.
    engine::CancellationToken CancellationToken;

private:
    Pool& PoolOf(std::string_view key, int target = Pool::NoTarget);
    Pool& PoolOf(const engine::Ref<ReusableObject>& res, int target = Pool::NoTarget);
    Pool& CreatePool(std::vector<engine::Owned<Pool>>& pools, const engine::Ref<ReusableObject>& res, int target);
    void EnqueueIfShort(Pool& pool);

    std::vector<engine::Owned<Pool>> _keyPools;
    std::vector<engine::Owned<Pool>> _templatePools;
    std::map<std::string, engine::Ref<Pool>, std::less<>> _reusableCaches;
    std::unordered_map<engine::Ref<ReusableObject>, engine::Ref<Pool>> _reusableCachesRes;
    std::deque<engine::Ref<Pool>> _autoCacheQueue;
    engine::Ref<engine::SceneObject> _root;
};

}  // namespace pooling
