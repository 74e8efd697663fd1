/*
 * Generic helpers that pick from, reorder, search and convert standard containers. The list picks
 * and shuffles get their index from RandomIndex or SeededIndex, while the weighted pick draws from
 * the generator it is handed. The map, set and range helpers build on one another: ToDictionary
 * relies on AddRange to reject repeated keys, and AsShuffled copies its range before handing it to
 * ShuffleSelf. Nothing here locks, so a container shared between threads needs guarding by the
 * caller.
 */
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "frame/engine/random.h"
#include "frame/services/log.h"

namespace utils {

// The stored type, not the reference type: a std::vector<bool> gives bool rather than its proxy,
// and a map gives pairs with a const key.
template <class Range>
using ItemOf = std::ranges::range_value_t<Range>;

/// Picks, shuffles and stack-like access for indexable lists. Unless a source is given, random operations draw from
/// the engine's global generator, and a pick from an empty list gives a default item.
struct ListExtensions final {
    /// Also visits items that the action appends.
    template <class List, class Action>
    static void ForEach(List& list, Action action) {
        // The size is read again on each turn, and the action gets a copy, because an append may
        // reallocate the list and leave a reference dangling.
        for (size_t i = 0; i < list.size(); ++i) action(ItemOf<List>(list[i]));
    }

    template <class List, class T>
    static bool Contains(const List& list, const T& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }

    /// The first index that holds the target or meets the condition, or -1.
    template <class List, class TargetOrCondition>
    static int IndexOf(const List& list, const TargetOrCondition& what) {
        const auto found = std::ranges::find_if(list, [&](const ItemOf<List>& item) {
            // Settled at compile time: anything callable with an item that gives a truth value is
            // a condition, and all else is compared with ==.
            if constexpr (std::predicate<const TargetOrCondition&, const ItemOf<List>&>) {
                return what(item);
            } else {
                return item == what;
            }
        });
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }

    template <class List>
    static ItemOf<List> GetRandomItem(const List& list) {
        // An empty list returns before any draw, so the global sequence does not advance.
        return list.empty() ? ItemOf<List>{} : list[RandomIndex(list.size())];
    }

    /// The same item for the same seed; the global sequence is left untouched.
    template <class List>
    static ItemOf<List> GetRandomItem(const List& list, int seed) {
        return list.empty() ? ItemOf<List>{} : list[SeededIndex(list.size(), seed)];
    }

    /// Picks among (item, weight) pairs with one draw. Weights of 0 or less are skipped, a boundary goes to the
    /// earlier item, and the last pair wins when no other does.
    template <class Pairs>
    static auto GetRandomItem(const Pairs& pairs, IRandom& random) {
        // Map keys are const, and the loop below has to assign to this variable.
        std::remove_const_t<typename ItemOf<Pairs>::first_type> picked{};
        if (pairs.empty()) return picked;
        // Drawn only after the empty check, so an empty list leaves the generator where it was.
        const double draw = random.NextDouble();
        float total = 0;
        // Negative weights count as 0 here, to match the loop below, which skips them. Otherwise
        // the total would not equal the sum that the loop can reach.
        for (const auto& [item, weight] : pairs) total += std::clamp(weight, 0.f, std::numeric_limits<float>::max());
        const float threshold = total * static_cast<float>(draw);
        float sum = 0;
        // With weights 1, 0 and 3 the total is 4. A draw of 0.25 gives the threshold 1, which the
        // first item meets exactly; a draw of 0.5 gives 2, which passes the first, skips the
        // second and stops at the third, where the sum is 4.
        for (const auto& [item, weight] : pairs) {
            // Assigned before the test, so the last pair is still the result when rounding or a
            // lack of positive weights keeps the loop from breaking.
            picked = item;
            // The sum grows inside the condition, and the check before it keeps weights of 0 or
            // less from being added.
            if (weight > 0 && threshold <= (sum += weight)) break;
        }
        return picked;
    }

    template <class List>
    static ItemOf<List> GetAndRemoveRandomItem(List& list) {
        return list.empty() ? ItemOf<List>{} : PullOut(list, RandomIndex(list.size()));
    }

    /// Every order is equally likely.
    template <class List>
    static List& Shuffle(List& list) {
        // Each turn fixes the item at n - 1, chosen among the first n, and never touches it again.
        // Three items give 3 * 2 = 6 equally likely paths, one for each order.
        for (size_t n = list.size(); n > 1; --n) SwapSelf(list, n - 1, RandomIndex(n));
        return list;
    }

    /// Swaps each item with a random one, if both may move. It favours some orders, and scenarios are tuned to that.
    template <class List, class Predicate>
    static List& ShuffleSelf(List& list, Predicate mayMove) {
        for (size_t i = 0; i < list.size(); ++i) {
            // Drawn before either item is checked, so the number of draws depends on the list's
            // size alone. With three free items there are 27 equally likely paths for 6 orders,
            // which cannot divide evenly.
            const size_t j = RandomIndex(list.size());
            if (mayMove(list[i]) && mayMove(list[j])) SwapSelf(list, i, j);
        }
        return list;
    }
    template <class List>
    static List& ShuffleSelf(List& list) {
        return ShuffleSelf(list, [](const auto&) { return true; });
    }

    // Both indices are checked by at() before anything moves, so a bad one throws and leaves the
    // list as it was.
    template <class List>
    static List& SwapSelf(List& list, size_t index0, size_t index1) {
        std::swap(list.at(index0), list.at(index1));
        return list;
    }

    template <class List>
    static auto& GetLast(List& list) {
        // Calling back() on an empty list is undefined, so this check also protects Pop, which
        // comes through here.
        if (list.empty()) throw std::out_of_range("Collection is empty.");
        return list.back();
    }

    template <class List>
    static ItemOf<List> Pop(List& list) {
        // Moved out first, because pop_back destroys the item.
        ItemOf<List> last = std::move(GetLast(list));
        list.pop_back();
        return last;
    }

    // Later items shift down by one, so their old indices no longer hold. A bad index throws
    // before anything is removed.
    template <class List>
    static ItemOf<List> PullOut(List& list, size_t index) {
        ItemOf<List> item = std::move(list.at(index));
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return item;
    }

    template <class List>
    static ItemOf<List>& InsertAndGet(List& list, size_t index, ItemOf<List> item) {
        // An index equal to the size is allowed and appends.
        if (index > list.size()) throw std::out_of_range("Index is outside the list.");
        // The reference points into the list and lasts only until an insertion or removal
        // invalidates it.
        return *list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    }

    // Overwrites the items that are there and never changes the size.
    template <class List>
    static void Populate(List& list, const ItemOf<List>& item) {
        std::ranges::fill(list, item);
    }

    /// Removes only the first match.
    template <class List, class Predicate>
    static bool Remove(List& list, Predicate match) {
        // IndexOf also accepts a plain value, so `match` may be either a condition or the item
        // itself.
        const int index = IndexOf(list, match);
        if (index >= 0) list.erase(list.begin() + index);
        return index >= 0;
    }

    // The element is taken by value: a reference to an item in the list could change while
    // std::erase moves items over it. Returns how many were removed.
    template <class List>
    static int RemoveAll(List& list, ItemOf<List> element) {
        return static_cast<int>(std::erase(list, element));
    }

    template <class List>
    static std::vector<ItemOf<List>> GetSubArray(const List& list, size_t start, std::optional<size_t> length = {}) {
        // The start is checked first, so the subtraction cannot wrap around. An empty optional
        // compares less than any number and passes. With 5 items and start 3, a length of 2 fits
        // and 3 throws.
        if (start > list.size() || length > list.size() - start) throw std::out_of_range("Range is outside the list.");
        const auto first = list.begin() + static_cast<std::ptrdiff_t>(start);
        return {first, length ? first + static_cast<std::ptrdiff_t>(*length) : list.end()};
    }

private:
    static size_t RandomIndex(size_t count);
    static size_t SeededIndex(size_t count, int seed);
};

/// Adding to, reading from and pulling out of maps.
struct DictionaryExtensions final {
    /// Throws at the first key that is already there.
    template <class Map, class Pairs>
    static void AddRange(Map& map, const Pairs& pairs) {
        for (const auto& [key, value] : pairs) {
            // Pairs added before the repeated key stay in the map after the throw.
            if (map.contains(key)) throw std::invalid_argument("An item with the same key has already been added.");
            map[key] = value;
        }
    }

    // Keys that are not in the map are ignored.
    template <class Map, class Keys>
    static void RemoveRange(Map& map, const Keys& keys) {
        for (const auto& key : keys) map.erase(key);
    }

    // The result is a copy, and the default fallback is a value-initialised one, such as 0 for
    // numbers.
    template <class Map, class Key>
    static auto GetValue(const Map& map, const Key& key, typename ItemOf<Map>::second_type fallback = {}) {
        const auto found = map.find(key);
        return found == map.end() ? fallback : found->second;
    }

    /// Takes the value out of the map.
    template <class Map, class Key>
    static std::optional<typename ItemOf<Map>::second_type> TryPullValue(Map& map, const Key& key) {
        if (!map.contains(key)) return std::nullopt;
        // Moved out before erase destroys the entry.
        auto value = std::move(map.at(key));
        map.erase(key);
        return value;
    }

    // Pointers held as values are copied as pointers, so both maps then refer to the same objects.
    template <class Map>
    static Map Clone(const Map& map) {
        return map;
    }
};

struct SetExtensions final {
    template <class Set, class Items>
    static void AddRange(Set& set, const Items& items) {
        set.insert(items.begin(), items.end());
    }

    // The items must come from another container, since erasing the element under the loop would
    // invalidate its iterator.
    template <class Set, class Items>
    static void RemoveRange(Set& set, const Items& items) {
        DictionaryExtensions::RemoveRange(set, items);
    }
};

/// Queries over any range.
struct EnumerableExtensions final {
    template <class Range, class Collection>
    static void AddTo(const Range& range, Collection& collection) {
        // An inserter suits both kinds of container: it appends in order to a list, and lets a set
        // place the item itself.
        std::ranges::copy(range, std::inserter(collection, collection.end()));
    }

    template <class Range>
    static bool IsNullOrEmpty(const Range& range) {
        return std::ranges::empty(range);
    }

    template <class Range>
    static const Range& ThisOrEmpty(const Range* range) {
        // One shared instance for each range type, static so that the returned reference outlives
        // the call.
        static const Range empty;
        return range ? *range : empty;
    }

    template <class Range, class T>
    static bool IsEmptyOrContains(const Range& range, const T& item) {
        // An empty range accepts every item.
        return IsNullOrEmpty(range) || ListExtensions::Contains(range, item);
    }

    /// Walks a copy, so the action may change the range.
    template <class Range, class Action>
    static void ForEach(const Range& range, Action action) {
        // The action receives items of the copy, so assigning to one does not alter the range.
        for (auto& item : Copy(range)) action(item);
    }

    template <class Range>
    static std::string ConcatToString(const Range& range, std::string_view separator = {}) {
        return fmt::to_string(fmt::join(range, separator));
    }

    /// A lazy view of the pointers or handles that point at a `T`, as `T*`.
    template <class T, class Range>
    static auto CastItems(const Range& range) {
        // Nothing is stored, so the range must outlive the view. Null items turn into null
        // pointers here and are dropped by the filter, as are failed casts.
        return range |
               std::views::transform([](const auto& item) { return item ? dynamic_cast<T*>(&*item) : nullptr; }) |
               std::views::filter([](const T* item) { return item != nullptr; });
    }

    /// Adds the matches to `result` and tells whether it holds anything afterwards.
    template <class Range, class Collection, class Predicate>
    static bool TrySelect(const Range& range, Collection& result, Predicate predicate) {
        std::ranges::copy_if(range, std::inserter(result, result.end()), predicate);
        return !result.empty();
    }

    template <class Range, class Other, class Equal = std::equal_to<>>
    static bool ContainsAny(const Range& range, const Other& other, Equal equal = {}) {
        return std::find_first_of(range.begin(), range.end(), other.begin(), other.end(), equal) != range.end();
    }

    /// Keeps the first of each group of equals.
    template <class Range, class Equal = std::equal_to<>>
    static std::vector<ItemOf<Range>> RemoveDuplicates(const Range& range, Equal equal = {}) {
        std::vector<ItemOf<Range>> kept;
        for (const auto& item : range) {
            // Compares with every item kept so far, which needs only equality but grows with the
            // square of the size. 3, 1, 3, 2 gives 3, 1, 2.
            if (std::ranges::none_of(kept, [&](const auto& older) { return equal(older, item); })) kept.push_back(item);
        }
        return kept;
    }

    /// Throws on a repeated key.
    template <class Map, class Range, class KeyOf, class ValueOf>
    static Map ToDictionary(const Range& range, KeyOf keyOf, ValueOf valueOf) {
        // All keys and values are computed before the map is filled, with one call of each
        // function per item.
        std::vector<ItemOf<Map>> pairs;
        for (const auto& item : range) pairs.emplace_back(keyOf(item), valueOf(item));
        Map map;
        DictionaryExtensions::AddRange(map, pairs);
        return map;
    }

    template <class Range, class List>
    static List& ToList(const Range& range, List& list, bool append = false) {
        // The range must not read from the list itself, because clearing would empty it before the
        // copy.
        if (!append) list.clear();
        AddTo(range, list);
        return list;
    }

    template <class Range>
    static std::vector<ItemOf<Range>> AsShuffled(const Range& range) {
        auto items = Copy(range);
        // Uses ShuffleSelf rather than Shuffle, so it has the same uneven odds.
        ListExtensions::ShuffleSelf(items);
        return items;
    }

    template <class Pairs>
    static auto GetRandomItem(const Pairs& pairs, IRandom& random) {
        return ListExtensions::GetRandomItem(pairs, random);
    }

    template <class Range, class KeyOf>
    static ItemOf<Range> FindMax(const Range& range, KeyOf keyOf, bool lastElement = false) {
        return FindExtremeElement(range, keyOf, lastElement, true);
    }

    template <class Range, class KeyOf>
    static ItemOf<Range> FindMin(const Range& range, KeyOf keyOf, bool lastElement = false) {
        return FindExtremeElement(range, keyOf, lastElement, false);
    }

    /// Among equal extremes the first wins, or the last with `lastElement`.
    template <class Range, class KeyOf>
    static ItemOf<Range> FindExtremeElement(const Range& range, KeyOf keyOf, bool lastElement, bool isMaximum) {
        if (IsNullOrEmpty(range)) {
            Log::Error("Collection is empty - returning default value.");
            return {};
        }
        const auto loses = [=](const auto& best, const auto& key) {
            // True when the new key should replace the best so far. For a minimum the comparison
            // is reversed, so max_element serves both. With keys 3, 7, 7 the maximum is the second
            // item, or the third with `lastElement`, because a tie then counts as a loss.
            return (isMaximum ? best < key : key < best) || (lastElement && key == best);
        };
        return *std::max_element(range.begin(), range.end(), [&](const auto& best, const auto& item) {
            // The key function runs twice per comparison, so it should be cheap and give the same
            // key each time.
            return loses(std::invoke(keyOf, best), std::invoke(keyOf, item));
        });
    }

private:
    template <class Range>
    static std::vector<ItemOf<Range>> Copy(const Range& range) {
        return {range.begin(), range.end()};
    }
};

}  // namespace utils
