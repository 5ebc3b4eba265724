/*
 * Checks the list helpers for both their results and the exact errors they log. Bad arguments are
 * mostly reported and leave the list as it was, so many cases compare the list and the captured
 * log together. The random helpers are checked by seeding the global generator, then replaying its
 * draws or testing properties that hold for any draw.
 */
#include "game/common/extension_methods_list.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "tests/support/log_capture.hpp"

using game::ExtensionMethodsList;
using List = std::vector<int>;

namespace {

// A positive offset moves elements towards the end and wraps them, so 1 brings the last element to
// the front. The offset's magnitude must be below the list's size: 4 on four elements is reported,
// though a full turn would change nothing, and so is 0 on an empty list. INT32_MIN is included
// because its magnitude does not fit in an int.
TEST(ExtensionMethodsList, ShiftRotatesOrReports) {
  struct Case {
    List list;
    int offset;
    List expected;
    bool reports;
  };
  const Case cases[] = {
      {{1, 2, 3, 4}, 1, {4, 1, 2, 3}, false},        {{1, 2, 3, 4}, 3, {2, 3, 4, 1}, false},
      {{1, 2, 3, 4}, -1, {2, 3, 4, 1}, false},       {{1, 2, 3, 4}, 0, {1, 2, 3, 4}, false},
      {{1, 2, 3, 4}, 4, {1, 2, 3, 4}, true},         {{1, 2, 3, 4}, -4, {1, 2, 3, 4}, true},
      {{1, 2, 3, 4}, INT32_MIN, {1, 2, 3, 4}, true}, {{}, 0, {}, true},
  };
  for (const Case& c : cases) {
    testsupport::LogCapture log;
    List list = c.list;
    ExtensionMethodsList::Shift(&list, c.offset);
    EXPECT_EQ(list, c.expected) << c.offset;
    EXPECT_EQ(log.HasError("Can't shift, the list does not have enough elements"), c.reports) << c.offset;
  }
}

TEST(ExtensionMethodsList, NullListsAreReported) {
  testsupport::LogCapture log;
  List* none = nullptr;
  ExtensionMethodsList::Swap(none, 0, 1);
  ExtensionMethodsList::Shuffle(none);
  ExtensionMethodsList::Shift(none, 1);
  ExtensionMethodsList::SwapRange(none, 0, 1, 2, 3);
  EXPECT_EQ(log.errors(),
            (std::vector<std::string>{"Can't swap indexes, the list is null", "Can't shuffle, the list is null",
                                      "Can't shift, the list is null", "Can't swap index range, the list is null"}));
}

// The larger index is compared with the size, and an index equal to the size is refused too. With
// (-1, 0) the larger index is 0, which passes that check, so the negative one surfaces as an
// out_of_range exception and the list stays unchanged.
TEST(ExtensionMethodsList, SwapChecksTheLargerIndex) {
  testsupport::LogCapture log;
  List list{1, 2, 3};
  ExtensionMethodsList::Swap(&list, 1, 5);
  ExtensionMethodsList::Swap(&list, 3, 0);
  EXPECT_EQ(log.errors(), (std::vector<std::string>{"Can't swap indexes, the list is out of range : 5 > 3",
                                                    "Can't swap indexes, the list is out of range : 3 > 3"}));
  ExtensionMethodsList::Swap(&list, 2, 0);
  EXPECT_EQ(list, (List{3, 2, 1}));
  EXPECT_THROW(ExtensionMethodsList::Swap(&list, -1, 0), std::out_of_range);
  EXPECT_EQ(list, (List{3, 2, 1}));
}

// Both ends of a range are inclusive. Swapping 0..0 with 3..5 puts 3, 4, 5 first, keeps 1, 2 in
// the middle and ends with 0. Ranges 0..2 and 2..4 share index 2, so they are refused, while the
// neighbours 2..2 and 3..3 are fine.
TEST(ExtensionMethodsList, SwapRangeExchangesBlocks) {
  struct Case {
    int a0, a1, b0, b1;
    List expected;
    const char* report;
  };
  const Case cases[] = {
      {0, 1, 4, 5, {4, 5, 2, 3, 0, 1}, nullptr},
      {5, 4, 1, 0, {4, 5, 2, 3, 0, 1}, nullptr},  // ends in any order, ranges in any order
      {0, 0, 3, 5, {3, 4, 5, 1, 2, 0}, nullptr},  // different lengths: the middle shifts
      {2, 2, 3, 3, {0, 1, 3, 2, 4, 5}, nullptr},
      {0, 2, 2, 4, {0, 1, 2, 3, 4, 5}, "Can't swap index range, the ranges overlap"},
      {0, 1, 2, 6, {0, 1, 2, 3, 4, 5}, "Can't swap index range, the list is out of range : 6 > 6"},
  };
  for (const Case& c : cases) {
    testsupport::LogCapture log;
    List list{0, 1, 2, 3, 4, 5};
    ExtensionMethodsList::SwapRange(&list, c.a0, c.a1, c.b0, c.b1);
    EXPECT_EQ(list, c.expected) << c.a0 << c.a1 << c.b0 << c.b1;
    EXPECT_EQ(log.errors(), c.report ? std::vector<std::string>{c.report} : std::vector<std::string>{});
  }
}

TEST(ExtensionMethodsList, ShuffleExchangesEachPositionWithAnyPosition) {
  engine::GlobalRandom().Seed(7);
  // This copy must be taken before Shuffle runs, so that both start from the same state and draw
  // the same numbers.
  engine::Random replay = engine::GlobalRandom();
  List list{0, 1, 2, 3, 4, 5, 6, 7};
  List expected = list;
  // Every position, in ascending order, draws from the whole list; narrowing the range or changing
  // the order would give another result for the same seed.
  for (int i = 0; i < 8; ++i)
    std::swap(expected.at(static_cast<std::size_t>(i)), expected.at(static_cast<std::size_t>(replay.Range(0, 8))));
  ExtensionMethodsList::Shuffle(&list);
  EXPECT_EQ(list, expected);
}

TEST(ExtensionMethodsList, RandomPicks) {
  engine::GlobalRandom().Seed(11);
  const std::vector<std::string> abc{"a", "b", "c"};
  for (int round = 0; round < 20; ++round) {
    // Three distinct picks out of three must be a permutation, so sorting them gives the source
    // back whatever was drawn.
    auto all = ExtensionMethodsList::GetDistinctRandomValues(abc, 3);
    ASSERT_TRUE(all.has_value());
    std::sort(all->begin(), all->end());
    EXPECT_EQ(*all, abc);
    const std::string one = ExtensionMethodsList::GetRandomValue(abc);
    EXPECT_NE(std::find(abc.begin(), abc.end(), one), abc.end());
  }
  // Asking for more values than exist gives no result at all, while zero or a negative count gives
  // an empty list.
  EXPECT_FALSE(ExtensionMethodsList::GetDistinctRandomValues(abc, 4).has_value());
  EXPECT_TRUE(ExtensionMethodsList::GetDistinctRandomValues(abc, 0)->empty());
  EXPECT_TRUE(ExtensionMethodsList::GetDistinctRandomValues(abc, -2)->empty());
  // An empty source yields a null pointer here instead of an exception.
  EXPECT_EQ(ExtensionMethodsList::GetRandomValue(std::vector<const int*>{}), nullptr);
}

// Order does not matter, and an empty list of values is contained in any source.
TEST(ExtensionMethodsList, ContainsAll) {
  struct Case {
    List source, values;
    bool expected;
  };
  const Case cases[] = {
      {{1, 2}, {2, 2}, true},  // repeats need one occurrence only
      {{1}, {1, 3}, false},   {{1, 2, 3}, {}, true}, {{}, {1}, false}, {{3, 1, 2}, {1, 2, 3}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(ExtensionMethodsList::ContainsAll(c.source, c.values), c.expected);
}

}  // namespace
