#pragma once

#include <vector>

#include "frame/engine/reusable_object.h"

namespace pooling {

/// The idle copies of one template, handed out in the order in which they came back. Once it is warm, taking and
/// returning allocate nothing.
class Pool final : public engine::Object {
public:
    static constexpr int MinCachedInstances = 16;
    static constexpr int MaxCachedInstances = 30;
    static constexpr int NoTarget = -1;

    /// A target of 1 or more makes the first instances at once.
    void Initialize(engine::Ref<ReusableObject> res, engine::Ref<engine::SceneObject> mainRoot,
                    int targetInstancesCount = NoTarget);
    bool IsInitialized() const { return _isInitialized; }

    int CachedInstancesCount() const { return static_cast<int>(_queue.size() - _front); }
    int CreatedInstancesCount() const { return _createdInstancesCount; }
    /// Whether the pool has made fewer than its target, or its reserve of idle instances has run low.
    bool IsRequiresPrecache() const;

    void SetTargetInstancesCount(int targetInstancesCount);
    /// Makes instances now until `targetCount` are idle. Either flag limits that to `MaxCachedInstances`, and
    /// `clampCount` also raises it to `MinCachedInstances`.
    void FillCache(int targetCount, bool clampCount, bool setTargetInstancesCount = false);
    void CreateNewInstance();

    /// The instance has no parent and is for the caller to place; an active one appears far outside the field.
    engine::Ref<ReusableObject> GetInstanceFromCache(bool deactivated = false);
    void ReturnInstanceToCache(ReusableObject& instance);

    void ClearObjectsFromCache(int objectsCount);
    void Dispose() { ClearObjectsFromCache(CachedInstancesCount()); }

    /// The pool waits for its turn of background creation.
    bool InQueue = false;

private:
    engine::Ref<ReusableObject> PopOldest();

    std::vector<engine::Ref<ReusableObject>> _queue;  // idle from `_front` on
    std::size_t _front = 0;
    engine::Ref<ReusableObject> _resourceTemplate;
    engine::Ref<engine::SceneObject> _container;
    int _targetInstancesCount = NoTarget;
    int _createdInstancesCount = 0;
    bool _isInitialized = false;
};

}  // namespace pooling
