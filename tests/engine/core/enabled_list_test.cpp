#include "engine/core/enabled_list.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/component.hpp"

using namespace engine;

namespace {

struct Plain : Component {};

std::vector<int> Order(const EnabledList& list, const std::vector<Plain>& items) {
  std::vector<int> out;
  for (const Component* c : list.items())
    for (std::size_t i = 0; i < items.size(); ++i)
      if (c == &items[i]) out.push_back(static_cast<int>(i));
  return out;
}

}  // namespace

// The list keeps the order things joined in through removals, repeats and re-joins, and tells each
// change by its version.
TEST(EnabledList, KeepsJoinOrderThroughRemovalsAndRejoins) {
  std::vector<Plain> items(5);
  EnabledList list;
  for (auto& p : items) list.Add(p);
  const auto v0 = list.version();
  list.Add(items[2]);  // already in: no change
  EXPECT_EQ(list.version(), v0);
  list.Remove(items[1]);
  list.Remove(items[3]);
  list.Remove(items[3]);  // gone already: nothing
  EXPECT_EQ(Order(list, items), (std::vector<int>{0, 2, 4}));
  list.Add(items[1]);
  list.Remove(items[0]);
  EXPECT_EQ(Order(list, items), (std::vector<int>{2, 4, 1}));
  EXPECT_NE(list.version(), v0);
  for (auto& p : items) list.Remove(p);
  EXPECT_TRUE(list.items().empty());
}

// Removals leave holes that close in one pass; what is left keeps its order and its slots, so a
// later removal still finds its own entry.
TEST(EnabledList, ManyRemovalsLeaveTheRestInOrder) {
  std::vector<Plain> items(2000);
  EnabledList list;
  for (auto& p : items) list.Add(p);
  for (std::size_t i = 0; i < items.size(); i += 2) list.Remove(items[i]);
  const auto& left = list.items();
  ASSERT_EQ(left.size(), items.size() / 2);
  for (std::size_t k = 0; k < left.size(); ++k) EXPECT_EQ(left[k], &items[2 * k + 1]);
  list.Remove(items[1999]);
  list.Remove(items[1]);
  ASSERT_EQ(list.items().size(), items.size() / 2 - 2);
  EXPECT_EQ(list.items().front(), &items[3]);
  EXPECT_EQ(list.items().back(), &items[1997]);
}

TEST(EnabledList, AComponentBelongsToOneListOnly) {
  Plain p;
  EnabledList a, b;
  a.Add(p);
  EXPECT_THROW(b.Add(p), std::logic_error);
  a.Remove(p);
  b.Add(p);
  EXPECT_EQ(b.items().size(), 1u);
}
