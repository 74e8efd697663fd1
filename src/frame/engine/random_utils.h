#pragma once

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "frame/engine/seeded_random.h"

namespace utils {

/// The stretch of the summed weights that belongs to one choice, both ends included.
struct WeightRange {
    float Min = 0;
    float Max = 0;

    bool Contains(float value) const { return Min <= value && value <= Max; }
    std::string ToString() const;
};

/// Picks and shuffles that repeat from the seed of their source.
struct RandomUtils final {
    static bool GetBoolRandom(IRandom& random, float chance) { return random.NextDouble() < double{chance}; }
    /// Logs an error and gives 0 when `min > max`.
    static float RandomFromRange(IRandom& random, float min, float max);
    static int RandomFromRange(IRandom& random, int min, int max);

    /// Throws for an empty list.
    template <class T>
    static T GetRandomElementFromList(IRandom& random, const std::vector<T>& list) {
        return list.at(static_cast<size_t>(random.NextRange(0, static_cast<int>(list.size()))));
    }
    template <class T>
    static T GetRandomElementFromList(const std::vector<T>& list, IRandom& random) {
        return GetRandomElementFromList(random, list);
    }
    template <class T>
    static T RandomElementUsing(const std::vector<T>& list, SubtractiveGenerator& generator) {
        return list.at(static_cast<size_t>(generator.Next(0, static_cast<int>(list.size()))));
    }

    template <class T>
    static std::vector<int> GetIndexesOf(const std::vector<T>& list, const T& value) {
        std::vector<int> indexes;
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i] == value) indexes.push_back(static_cast<int>(i));
        }
        return indexes;
    }

    template <class List>
    static List& Shuffle(List& list, IRandom& random) {
        for (auto n = static_cast<int>(list.size()); n > 1; --n) {
            std::iter_swap(list.begin() + n - 1, list.begin() + random.NextRange(0, n));
        }
        return list;
    }

    /// Picks a key of an ordered map of weights with one draw. Weights count as they are, a boundary goes to the
    /// earlier key, and a draw that hits no range (as in an empty map) throws.
    template <class Map>
    static auto GetRandomWithWeight(IRandom& random, const Map& pairs) {
        std::vector<WeightRange> ranges;
        float sum = 0;
        for (const auto& [value, weight] : pairs) {
            ranges.push_back({sum, sum + weight});
            sum += weight;
        }
        return std::next(pairs.begin(), PickRange(random, ranges))->first;
    }

    /// Picks from a list of (value, weight). A negative weight counts as 0, fewer than two variants take no draw,
    /// and the last variant wins when no other does.
    template <class T>
    static T GetRandomWithWeight(IRandom& random, const std::vector<std::pair<T, float>>& variants) {
        if (variants.size() < 2) return variants.empty() ? T{} : variants.front().first;
        float total = 0;
        for (const auto& [value, weight] : variants) total += std::max(weight, 0.f);
        double rest = random.NextDouble() * double{total};
        for (const auto& [value, weight] : variants) {
            rest -= double{std::max(weight, 0.f)};
            if (rest < 0) return value;
        }
        return variants.back().first;
    }

private:
    static std::ptrdiff_t PickRange(IRandom& random, std::span<const WeightRange> ranges);
};

}  // namespace utils
