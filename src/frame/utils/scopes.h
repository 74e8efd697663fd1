#pragma once

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace helpers {

/// Lends an empty collection for the length of a block. It goes back cleared but with its capacity, so code that
/// runs every frame allocates nothing after the first time. Main thread only.
///
///     ListScope<Ref<Enemy>> nearby;
///     nearby->push_back(enemy);
template <class Collection>
class CollectionScope final {
public:
    CollectionScope() {
        if (Spares().empty()) return;
        _collection = std::move(Spares().back());
        Spares().pop_back();
    }
    ~CollectionScope() {
        _collection.clear();
        Spares().push_back(std::move(_collection));
    }
    CollectionScope(const CollectionScope&) = delete;
    CollectionScope& operator=(const CollectionScope&) = delete;

    Collection& operator*() { return _collection; }
    Collection* operator->() { return &_collection; }

private:
    static std::vector<Collection>& Spares() {
        static std::vector<Collection> spares;
        return spares;
    }

    Collection _collection;
};

template <class T>
using ListScope = CollectionScope<std::vector<T>>;
template <class T>
using HashSetScope = CollectionScope<std::unordered_set<T>>;
using StringBuilderScope = CollectionScope<std::string>;

}  // namespace helpers
