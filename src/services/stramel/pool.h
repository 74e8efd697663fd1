#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"

namespace stramel {

/// Scratch objects of one type, kept for reuse; the last one returned is the first handed out. Main thread only.
template <class T>
class Pool final {
public:
    using Item = std::shared_ptr<T>;
    using Action = std::function<void(T&)>;

    static Item PopOrCreate(const std::function<Item()>& create, const Action& popAction = {}) {
        Item item = _free.empty() ? create() : _free.back();
        if (!_free.empty()) _free.pop_back();
        if (popAction) popAction(*item);
        return item;
    }

    static void Push(const Item& item, const Action& pushAction = {}) {
        if (std::ranges::find(_free, item) != _free.end()) {
            engine::LogWarning("[Stramel.Pool] Trying push [{}] that already contains ", fmt::ptr(item.get()));
            return;
        }
        _free.push_back(item);
        if (pushAction) pushAction(*item);
    }

private:
    static inline std::vector<Item> _free;
};

/// Borrows an empty container from its pool for as long as it lives.
template <class T>
class PooledScope final {
public:
    static PooledScope Create() { return {}; }
    PooledScope(const PooledScope&) = delete;
    PooledScope& operator=(const PooledScope&) = delete;
    ~PooledScope() {
        Pool<T>::Push(_item, [](T& item) { item.clear(); });
    }

    T& operator*() const { return *_item; }
    T* operator->() const { return _item.get(); }

private:
    PooledScope() = default;

    std::shared_ptr<T> _item = Pool<T>::PopOrCreate([] { return std::make_shared<T>(); });
};

using StringBuilderScope = PooledScope<std::string>;
template <class Key, class Value>
using DictionaryScope = PooledScope<engine::OrderedMap<Key, Value>>;

}  // namespace stramel
