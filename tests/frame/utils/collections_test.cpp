/*
 * Checks the list, sequence, pooling and task helpers. The shuffle test judges counts over many
 * rounds, while the others compare exact results, including which of several equal items wins and
 * what happens on empty input.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/core/global_random.h"
#include "frame/utils/collection_extensions.h"
#include "frame/utils/scopes.h"
#include "frame/utils/task_sequence_extensions.h"
#include "support/engine_test.h"

namespace utils {
namespace {

using testing::ElementsAre;
using Collections = support::EngineTest;

TEST_F(Collections, ShuffleIsEvenAndShuffleSelfKeepsItsBias) {
    std::map<std::string, int> even, biased;
    for (int i = 0; i < 27'000; ++i) {
        // Both strings start afresh each round, since shuffling an already shuffled text would
        // hide the bias.
        std::string first = "abc", second = "abc";
        ++even[ListExtensions::Shuffle(first)];
        ++biased[ListExtensions::ShuffleSelf(second)];
    }
    for (const auto& [order, count] : even) EXPECT_NEAR(count, 4500, 250) << order;
    // Swapping each of three places with any place gives 27 equally likely paths, so 1000 rounds
    // for each. Four of them lead to "abc" and five to "acb"; an even shuffle gives each of the
    // six orders 4500.
    EXPECT_NEAR(biased["abc"], 4000, 250);
    EXPECT_NEAR(biased["acb"], 5000, 250);

    std::string pinned = "ab-cd-ef";
    // Only characters that pass the test may move, so the dashes keep their places.
    ListExtensions::ShuffleSelf(pinned, [](char c) { return c != '-'; });
    EXPECT_THAT(pinned, testing::MatchesRegex("..-..-.."));
}

TEST_F(Collections, ASeededPickRepeatsAndLeavesTheGlobalSequenceAlone) {
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    const char picked = ListExtensions::GetRandomItem(letters, 7);
    // Reseeding between the two picks shows that the seeded pick does not draw on the global
    // sequence.
    engine::GlobalRandom::Seed(99);
    const auto state = engine::GlobalRandom::GetState();
    EXPECT_EQ(ListExtensions::GetRandomItem(letters, 7), picked);
    EXPECT_EQ(engine::GlobalRandom::GetState(), state);
}

TEST_F(Collections, ExtremesBreakTiesAsAsked) {
    const std::vector<std::string> words{"a", "bb", "cc", "d"};
    const auto length = [](const std::string& word) { return word.size(); };
    EXPECT_EQ(EnumerableExtensions::FindMax(words, length), "bb");
    // The last argument makes the later of two equals win: "cc" over "bb", and "d" over "a" below.
    EXPECT_EQ(EnumerableExtensions::FindMax(words, length, true), "cc");
    EXPECT_EQ(EnumerableExtensions::FindMin(words, length, true), "d");
    EXPECT_EQ(EnumerableExtensions::FindMin(std::vector<std::string>(), length), "");
    EXPECT_EQ(TakeErrors("Collection is empty"), 1);
}

TEST_F(Collections, ListAccessIsChecked) {
    std::vector list = EnumerableExtensions::RemoveDuplicates(std::vector{1, 2, 1, 3, 2});
    EXPECT_THAT(ListExtensions::GetSubArray(list, 1), ElementsAre(2, 3));
    EXPECT_THROW(ListExtensions::GetSubArray(list, 1, 3), std::out_of_range);
    EXPECT_EQ(ListExtensions::IndexOf(list, 3), 2);
    // Removes only the first match: 2 goes and 3 stays, which leaves 1 and 3 for the calls below.
    EXPECT_TRUE(ListExtensions::Remove(list, [](int item) { return item > 1; }));
    EXPECT_EQ(ListExtensions::Pop(list), 3);
    EXPECT_EQ(ListExtensions::GetAndRemoveRandomItem(list), 1);
    EXPECT_THROW(ListExtensions::Pop(list), std::out_of_range);
}

TEST_F(Collections, ABorrowedListComesBackEmptyWithItsMemory) {
    const short* memory = nullptr;
    {
        helpers::ListScope<short> list;
        list->assign(100, 1);
        // Kept only to compare addresses; nothing is read through it after the scope ends.
        memory = list->data();
    }
    helpers::ListScope<short> reused, second;
    EXPECT_TRUE(reused->empty());
    EXPECT_EQ(reused->data(), memory);
    EXPECT_NE(second->data(), memory);
}

TEST_F(Collections, TaskResultsKeepTheOrderOfTheirTasks) {
    const engine::TaskSource<char> slow, quick;
    const std::vector tasks{slow.GetTask(), quick.GetTask()};
    const auto all = TaskSequenceExtensions::WhenAll(tasks);
    const auto any = TaskSequenceExtensions::WhenAny(tasks);
    quick.Complete('q');
    // The pair holds the position of the finished task in the list and its result.
    EXPECT_EQ(any.Result(), std::pair(1, 'q'));
    EXPECT_FALSE(all.IsDone());
    slow.Complete('s');
    // Results follow the list, not the order of completion, in which 'q' came first.
    EXPECT_THAT(all.Result(), ElementsAre('s', 'q'));
}

}  // namespace
}  // namespace utils
