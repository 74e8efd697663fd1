/*
 * Keeps inactive copies of one template under a hidden container and cycles them between callers
 * and a first-in, first-out queue. A new instance enters the queue through the same return path as
 * a used one, and taking from an empty queue makes one on the spot. `_createdInstancesCount`
 * covers idle and handed-out instances alike, and drops when an idle one is cleared or turns out
 * to be dead.
 */
#include "frame/engine/pool.h"

#include <algorithm>

#include "frame/engine/frame_locker.h"
#include "frame/engine/pooling_manager.h"

namespace pooling {

using engine::Ref;
using engine::SceneObject;

namespace {
constexpr float OutOfSight = -100.f;
}

void Pool::Initialize(Ref<ReusableObject> res, Ref<SceneObject> mainRoot, int targetInstancesCount) {
    _targetInstancesCount = targetInstancesCount;
    _resourceTemplate = res;
    _container = SceneObject::Create("Pool_" + res->Node().Name(), mainRoot);
    _container->SetPosition(engine::Vector3(OutOfSight));
    _container->SetActive(false);
    if (targetInstancesCount >= 1) FillCache(targetInstancesCount, true);
    _isInitialized = true;
}

bool Pool::IsRequiresPrecache() const {
    // The reserve never exceeds a real target: a target of 5 wants 5 idle, 40 wants 16, and no
    // target also wants 16.
    const int reserve =
        _targetInstancesCount >= 1 ? std::min(_targetInstancesCount, MinCachedInstances) : MinCachedInstances;
    return _createdInstancesCount < _targetInstancesCount || CachedInstancesCount() < reserve;
}

void Pool::SetTargetInstancesCount(int targetInstancesCount) {
    if (std::exchange(_targetInstancesCount, targetInstancesCount) == targetInstancesCount) return;
    // The shortfall is clamped and then compared with the idle count. With a target of 50, 20
    // created and 10 idle, 30 are wanted and 20 are made.
    FillCache(targetInstancesCount - _createdInstancesCount, true);
}

void Pool::FillCache(int targetCount, bool clampCount, bool setTargetInstancesCount) {
    if (clampCount) targetCount = std::clamp(targetCount, MinCachedInstances, MaxCachedInstances);
    if (setTargetInstancesCount) {
        // Stored before the upper limit applies: an unclamped 50 becomes the target, while at most
        // 30 are made idle now.
        _targetInstancesCount = std::max(targetCount, 1);
        targetCount = std::min(targetCount, MaxCachedInstances);
    }
    for (int missing = targetCount - CachedInstancesCount(); missing > 0; --missing) CreateNewInstance();
}

void Pool::CreateNewInstance() {
    PoolingManager::FrameLocker().ForceActivate();
    const engine::ActiveScopeGuard scope(Scope());
    // Born active, so that an instance has run its created hook even when it is first taken deactivated.
    const Ref<ReusableObject> instance = engine::Instantiate(_resourceTemplate);
    ++_createdInstancesCount;
    instance->Initialize(this);
    ReturnInstanceToCache(*instance);
}

Ref<ReusableObject> Pool::GetInstanceFromCache(bool deactivated) {
    Ref<ReusableObject> instance;
    // An instance can be destroyed while it waits. It then leaves the count and the next is tried,
    // until a live one turns up.
    while (!instance) {
        if (CachedInstancesCount() == 0) CreateNewInstance();
        instance = PopOldest();
        if (instance && instance->Node().IsDoomed()) instance = nullptr;
        if (!instance) --_createdInstancesCount;
    }
    instance->_idle = false;
    SceneObject& node = instance->Node();
    node.SetParent(nullptr);
    // Not at the container's depth: most callers set only x and y, and would be left behind the camera.
    if (!deactivated) node.SetPosition({OutOfSight, OutOfSight, 0.f});
    node.SetActive(!deactivated);
    return instance;
}

void Pool::ReturnInstanceToCache(ReusableObject& instance) {
    // Marking it idle first keeps a second return from queueing the same instance twice.
    if (std::exchange(instance._idle, true)) return;
    instance.CancelDelayedReturns();
    instance.Node().SetActive(false);
    instance.Node().SetParent(_container);
    _queue.emplace_back(instance);
}

void Pool::ClearObjectsFromCache(int objectsCount) {
    // Limited to what is idle, because `PopOldest` doesn't check for an empty queue.
    for (int left = std::min(objectsCount, CachedInstancesCount()); left > 0; --left) {
        if (const auto instance = PopOldest()) instance->Node().Destroy();
        --_createdInstancesCount;
    }
}

// Needs at least one idle entry. Popping only advances `_front`; the used head is erased once it
// fills half the vector, so of 10 entries the fifth pop erases five, and few pops have to shift
// anything.
Ref<ReusableObject> Pool::PopOldest() {
    const Ref<ReusableObject> oldest = _queue[_front++];
    if (_front * 2 >= _queue.size()) {
        _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(std::exchange(_front, 0)));
    }
    return oldest;
}

}  // namespace pooling
