/*
 * Plays the level sequence forward, then checks that each passed level can be worked out again
 * from the counters as they stand at the end. CountersAtLevel takes the counters back to what they
 * were when a level was open, and ChooseLevelAt has to arrive at the name and rule that
 * ChooseLevel gave then. Both directions must be given the same loop values and lists to agree.
 */
#include "game/levels/rules/level_at_number.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace game;

namespace {

std::vector<std::string> Names(const char* prefix, int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

LevelLoopInfo Loop() {
  LevelLoopInfo l{};
  l.ToGoMainMenuLevelNumber = 3;
  l.NormalLevelTutorialAmount = 2;
  l.BonusLevelStart = 6, l.BonusLevelPerLength = 10;
  l.UcgenKareLevelStart = 10, l.UcgenKareLevelPerLength = 15;
  l.BombLevelStart = 15, l.BombLevelPerLength = 15;
  l.HardLevelStart = 11, l.HardLevelPerLength = 12;
  l.MultiLevelStart = 18, l.MultiLevelPerLength = 20;
  l.UnlockLevelStart = 24, l.UnlockLevelPerLength = 25;
  return l;
}

// The 60 normal names outlast 80 wins once the slots of the other kinds are taken out, so the loop
// phase with its draws is not reached.
LevelLists Lists() {
  LevelLists s;
  s.NormalTutorialLevelPathString = Names("T", 3);
  s.NormalLevelPathString = Names("N", 60);
  s.TriangleSquareLevelPathString = Names("TS", 4);
  s.BombLevelPathString = Names("B", 4);
  s.DCLevelPathString = Names("D", 31);
  s.MultiLevelPathString = Names("M", 3);
  s.UnlockAbleLevelPathString = Names("U", 3);
  s.BonusLevelPathString = Names("S", 5);
  s.HardLevelPathString = Names("H", 4);
  return s;
}

// Stands in as the random source where a draw is a failure, since a drawn level could not be found
// again from the counters alone.
int NoDraw(int, int) {
  ADD_FAILURE() << "the first pass of every list draws nothing";
  return 0;
}

}  // namespace

// The sequence played forward from a fresh start, counters moved as a win moves them: every
// level it showed is found again from the counters at the end, with either loop system.
TEST(LevelAtNumber, EveryPassedLevelIsTheOneTheSequenceShowedAtThatNumber) {
  for (const bool loopSystem : {true, false}) {
    SCOPED_TRACE(loopSystem ? "loop system on" : "loop system off");
    SequenceCounters c;
    std::vector<LevelChoice> shown;  // shown[n - 1]: level n
    for (int won = 0; won < 80; ++won) {
      LevelChoiceInput in;
      in.LevelNumber = c.LevelNumber;
      in.BonusLevelNumber = c.BonusLevelNumber;
      shown.push_back(ChooseLevel(in, Loop(), Lists(), NoDraw));
      // With the loop system off a bonus level leaves LevelNumber where it is, so the way back has
      // to leave out the bonus levels passed instead of subtracting all the wins.
      if (loopSystem || !shown.back().isBonusLevel) ++c.LevelNumber;
      ++c.MainLevelNumber;
      ++c.BonusLevelNumber;
    }
    for (int n = 1; n <= c.MainLevelNumber; ++n) {
      const auto again = ChooseLevelAt(n, c, Loop(), loopSystem, Lists(), NoDraw);
      ASSERT_TRUE(again) << n;
      EXPECT_EQ(again->name, shown[static_cast<std::size_t>(n - 1)].name) << "level " << n;
      EXPECT_EQ(again->rule, shown[static_cast<std::size_t>(n - 1)].rule) << "level " << n;
    }
  }
}

// A level is passed when 1 <= number <= MainLevelNumber. {5, 5, 2} and {5, 2, 5} are refused
// because, with the loop system on, five wins raise each counter by five.
TEST(LevelAtNumber, OnlyPassedLevelsOfCountersThatWinsCanMakeAreFound) {
  struct Case {
    const char* what;
    int number;
    SequenceCounters now;
    bool found;
  } cases[] = {
      {"node 0 of a fresh path is no level", 0, {0, 0, 0}, false},
      {"the open level is not passed", 6, {5, 5, 5}, false},
      {"the last passed level", 5, {5, 5, 5}, true},
      {"the first level", 1, {5, 5, 5}, true},
      {"more wins than the bonus counter holds", 1, {5, 5, 2}, false},
      {"more wins than the level counter holds", 1, {5, 2, 5}, false},
      {"a preset level counter ahead of the wins", 3, {5, 14, 5}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountersAtLevel(c.number, c.now, Loop(), true).has_value(), c.found) << c.what;
  }
  // Level 3 was open after two wins, so three of the five are undone: 14 - 3 = 11 and 5 - 3 = 2.
  const auto then = CountersAtLevel(3, {5, 14, 5}, Loop(), true);
  ASSERT_TRUE(then);
  EXPECT_EQ(then->MainLevelNumber, 2);
  EXPECT_EQ(then->LevelNumber, 11);
  EXPECT_EQ(then->BonusLevelNumber, 2);
}

TEST(LevelAtNumber, ALevelTheSequenceDrewIsMarkedSoThatItsFileIsLookedUpNotDrawnAgain) {
  LevelLists lists = Lists();
  lists.NormalLevelPathString = Names("N", 4);  // the loop phase comes early
  int draws = 0;
  const RandomRange draw = [&](int lo, int) {
    ++draws;
    return lo + 1;
  };
  bool sawDrawn = false, sawPlain = false;
  for (int n = 1; n <= 40; ++n) {
    const auto c = ChooseLevelAt(n, {40, 40, 40}, Loop(), true, lists, draw);
    ASSERT_TRUE(c);
    // Within these 40 levels the mark is set exactly for the loop phase, whose name hangs on a
    // draw and could differ from the one played.
    EXPECT_EQ(c->drawn, c->rule == LevelRule::LoopPhase) << n;
    (c->drawn ? sawDrawn : sawPlain) = true;
  }
  EXPECT_TRUE(sawDrawn);
  EXPECT_TRUE(sawPlain);
  EXPECT_GT(draws, 0);
}
