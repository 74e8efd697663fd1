/*
 * Pins down the random generators, the shuffle and the weighted picks. The generators are compared
 * with known draws, while the picks run on a fixed draw so that their behaviour on exact borders
 * can be seen.
 */
#include <gmock/gmock.h>

#include <map>

#include "frame/engine/hash_random.h"
#include "frame/engine/random_utils.h"
#include "frame/utils/collection_extensions.h"

namespace utils {
namespace {

/// Always draws the same number.
struct FixedRandom final : IRandom {
    explicit FixedRandom(double value) : Value(value) {}
    std::uint32_t GetSeed() const override { return 0; }
    void SetSeed(std::uint32_t) override {}
    std::uint32_t GetCycle() const override { return 0; }
    void Reset() override {}
    double NextDouble() override { return Value; }
    // Ranged draws ignore the fixed value and give the lower bound.
    int NextRange(int min, int) override { return min; }
    float NextRange(float min, float) override { return min; }

    double Value;
};

// Stored chest draws depend on these exact numbers.
TEST(SeededRandom, KeepsItsSequence) {
    SeededRandom random(0);
    EXPECT_NEAR(random.NextDouble(), 0.72624327, 1e-8);
    EXPECT_NEAR(random.NextDouble(), 0.81732536, 1e-8);
    // A ranged draw takes one number from the same sequence, so it counts as the third cycle.
    EXPECT_EQ(random.NextRange(0, 100), 76);
    EXPECT_EQ(random.GetCycle(), 3u);

    random.SetSeed(static_cast<std::uint32_t>(-42));
    EXPECT_NEAR(random.NextDouble(), 0.66810647, 1e-8);
    // SetSeed restarts the sequence but keeps the count, 3 + 1 = 4. Reset clears the count as
    // well.
    EXPECT_EQ(random.GetCycle(), 4u);
    random.Reset();
    EXPECT_NEAR(random.NextDouble(), 0.66810647, 1e-8);
    EXPECT_EQ(random.GetCycle(), 1u);
}

TEST(SeededRandom, StaysInRangeForExtremeSeeds) {
    for (const int seed : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 1'700'000'000}) {
        SeededRandom random(seed);
        std::map<int, int> counts;
        for (int i = 0; i < 4000; ++i) ++counts[random.NextRange(-2, 2)];
        // The upper bound is excluded, which leaves four values with about 1000 of the 4000 draws
        // each.
        ASSERT_THAT(counts, testing::ElementsAre(testing::Key(-2), testing::Key(-1), testing::Key(0), testing::Key(1)));
        for (const auto& [value, count] : counts) EXPECT_NEAR(count, 1000, 120);
    }
}

TEST(HashRandom, ChainsItsHash) {
    EXPECT_EQ(JenkinsHash().Hash(1), 1238107203u);
    HashRandom random(1);
    // The first draw is the hash above divided by 2^32: 1238107203 / 4294967296 = 0.28827.
    for (const double expected : {0.288269, 0.932710, 0.347123}) EXPECT_NEAR(random.NextDouble(), expected, 1e-6);
}

TEST(RandomUtils, ShuffleDrawsOnceLessThanThereAreItems) {
    SeededRandom random(0);  // Draws 0.73, 0.82, 0.77, 0.56.
    std::vector<int> items{0, 1, 2, 3, 4};
    // The swaps run from the end: 0.73 * 5 selects index 3 for the last place, which exchanges 3
    // and 4. The other three draws select the item's own place: 0.82 * 4 gives 3, 0.77 * 3 gives
    // 2, 0.56 * 2 gives 1.
    EXPECT_THAT(RandomUtils::Shuffle(items, random), testing::ElementsAre(0, 1, 2, 4, 3));
    EXPECT_EQ(random.GetCycle(), 4u);
}

TEST(WeightedPicks, EachKeepsItsOwnEdgeRules) {
    struct Row {
        std::vector<std::pair<char, float>> weights;
        double draw;
        std::string_view fromMapVariantsAndList;
    };
    // The letters are the picks from the map, the vector and the list. In the first row 0.5 * 2 =
    // 1 lies exactly on the border: map and list stay with a, the vector goes on to c. In the last
    // row the map counts the -1, so 0.6 * 3 = 1.8 is still in a; without it 0.6 * 4 = 2.4 falls in
    // c.
    const Row rows[] = {
        {{{'a', 1}, {'b', 0}, {'c', 1}}, 0.5, "aca"},
        {{{'a', 1}, {'b', 0}, {'c', 1}}, 0.75, "ccc"},
        {{{'a', 0}, {'b', 2}}, 0, "abb"},
        {{{'a', 0}, {'b', 0}}, 0.3, "abb"},
        {{{'a', 2}, {'b', -1}, {'c', 2}}, 0.6, "acc"},
    };
    for (const Row& row : rows) {
        FixedRandom random(row.draw);
        // The map sorts by key, so the rows list their letters in alphabetical order to keep both
        // sequences equal.
        const std::map<char, float> map(row.weights.begin(), row.weights.end());
        const std::string picks{RandomUtils::GetRandomWithWeight(random, map),
                                RandomUtils::GetRandomWithWeight(random, row.weights),
                                ListExtensions::GetRandomItem(row.weights, random)};
        EXPECT_EQ(picks, row.fromMapVariantsAndList) << "row " << &row - rows;
    }

    SeededRandom random;
    EXPECT_EQ(RandomUtils::GetRandomWithWeight(random, std::vector{std::pair{'a', 0.f}}), 'a');
    // A single candidate is returned without using up a draw.
    EXPECT_EQ(random.GetCycle(), 0u);
    EXPECT_THROW(RandomUtils::GetRandomWithWeight(random, std::map<char, float>{}), std::runtime_error);
}

}  // namespace
}  // namespace utils
