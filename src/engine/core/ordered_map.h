/*
 * Keeps the entries in a linked list, which holds their order, beside a hash index from each key
 * to its list node, which makes lookup fast. Insertion and erasure change both, so the index holds
 * one iterator for each entry. New entries go in through try_emplace, also from the constructors
 * that copy entries, and TryGet, at and operator[] all come down to find.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace engine {

/// A map that is walked in the order of insertion. Entries keep their addresses until they are erased, and inserting
/// during a walk is safe. It is spelled like the standard containers so that it works with their algorithms.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    // A repeated key keeps its first value: {a, 1}, {b, 2}, {a, 3} gives a = 1, then b = 2.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) try_emplace(key, value);
    }
    // The index has to be built anew, since copied iterators would still point into the other
    // map's list.
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) try_emplace(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    // The parameter is already a copy or a moved map, so a swap is enough, even for
    // self-assignment. List iterators stay valid through a swap and follow their entries, so the
    // index still fits.
    OrderedMap& operator=(OrderedMap other) noexcept {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    bool contains(const Key& key) const { return _index.contains(key); }

    iterator find(const Key& key) {
        const auto found = _index.find(key);
        return found == _index.end() ? end() : found->second;
    }
    const_iterator find(const Key& key) const { return const_cast<OrderedMap*>(this)->find(key); }

    /// The value under the key, or null.
    Value* TryGet(const Key& key) {
        const auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }
    const Value* TryGet(const Key& key) const { return const_cast<OrderedMap*>(this)->TryGet(key); }

    Value& at(const Key& key) {
        if (Value* value = TryGet(key)) return *value;
        throw std::out_of_range("The map has no such key");
    }
    const Value& at(const Key& key) const { return const_cast<OrderedMap*>(this)->at(key); }
    // A missing key is added with a value-initialised value, such as 0 for an int, so even a read
    // can grow the map.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        // A value that is already there stays as it was, and the arguments are not moved from.
        if (const auto found = find(key); found != end()) return {found, false};
        const auto added = _entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                            std::forward_as_tuple(std::forward<Args>(args)...));
        _index.emplace(key, added);
        return {added, true};
    }

    iterator erase(const_iterator position) {
        // The index goes first, because the key it is searched by lives in the entry that the next
        // line destroys.
        _index.erase(position->first);
        return _entries.erase(position);
    }
    std::size_t erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) return 0;
        erase(found);
        return 1;
    }
    void clear() {
        _index.clear();
        _entries.clear();
    }

    // Order counts: the same entries inserted in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::list<value_type> _entries;
    std::unordered_map<Key, iterator> _index;
};

}  // namespace engine
