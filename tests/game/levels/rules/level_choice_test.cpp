/*
 * Chooses level files from counters, loop values and name lists, and checks the choice from the
 * slot arithmetic up to whole tables of positions. KindSlots says where a kind's levels fall;
 * ChooseLevel takes a test level first, then the daily one, then the slots, and picks a name from
 * the matching list. Randomness comes in as a function, so a test can fix the draw, watch its
 * bounds or forbid it. The expected names follow from the numbers in Loop and Lists, so a change
 * there moves them.
 */
#include "game/levels/rules/level_choice.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace game;

namespace {

std::vector<std::string> Names(const char* prefix, int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

// Starts count levels from 1 and positions from 0: a start of 6 puts the first slot at position 5,
// and a spacing of 10 the next at 15.
LevelLoopInfo Loop() {
  LevelLoopInfo l{};
  l.ToGoMainMenuLevelNumber = 4;
  l.NormalLevelTutorialAmount = 2;
  l.BonusLevelStart = 6, l.BonusLevelPerLength = 10;
  l.UcgenKareLevelStart = 9, l.UcgenKareLevelPerLength = 15;
  l.BombLevelStart = 15, l.BombLevelPerLength = 15;
  l.HardLevelStart = 12, l.HardLevelPerLength = 12;
  l.MultiLevelStart = 18, l.MultiLevelPerLength = 20;
  l.UnlockLevelStart = 21, l.UnlockLevelPerLength = 25;
  return l;
}

LevelChoiceInput In(int level, int bonus, int daily = 999, std::string test = "") {
  LevelChoiceInput in;
  in.LevelNumber = level;
  in.BonusLevelNumber = bonus;
  in.DailyLevelNumber = daily;
  in.LevelTestName = std::move(test);
  return in;
}

// Three tutorials put the first normal level at position 3, and the 30 normal names set the upper
// bound of the loop phase's draw.
LevelLists Lists() {
  LevelLists s;
  s.NormalTutorialLevelPathString = Names("T", 3);
  s.NormalLevelPathString = Names("N", 30);
  s.TriangleSquareLevelPathString = Names("TS", 2);
  s.BombLevelPathString = Names("B", 2);
  s.DCLevelPathString = Names("D", 31);
  s.MultiLevelPathString = Names("M", 2);
  s.UnlockAbleLevelPathString = Names("U", 2);
  s.BonusLevelPathString = Names("S", 3);
  s.HardLevelPathString = Names("H", 2);
  return s;
}

}  // namespace

// Index counts from 0 and Count includes the slot at n itself: at 15, (15 - 5) / 10 gives index 1
// and count 2.
TEST(LevelChoice, KindSlotArithmetic) {
  const KindSlots k{6, 10};
  struct Case {
    int n;
    bool slot;
    int index, count;
  } cases[] = {
      {4, false, 0, 0}, {5, true, 0, 1}, {6, false, 0, 1}, {15, true, 1, 2}, {25, true, 2, 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(k.IsSlot(c.n), c.slot) << c.n;
    if (c.n >= 5) {
      EXPECT_EQ(k.Index(c.n), c.index) << c.n;
    }
    EXPECT_EQ(k.Count(c.n), c.count) << c.n;
  }
  EXPECT_EQ(k.Pass(25, 2), 0);  // 25 / (6 + 20)
  EXPECT_EQ(k.Pass(26, 2), 1);
  EXPECT_FALSE((KindSlots{3, 0}).IsSlot(2));  // no spacing: no slots, no division by zero
}

// In plain int, start - 1 overflows for the smallest start, as does the distance from one end of
// the range to the other.
TEST(LevelChoice, ExtremeLoopValuesAreNoSlotsAndChooseAFile) {
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  // Positions too far from a start to count are no slot of it, whatever the sign.
  struct Case {
    KindSlots k;
    int n;
  } cases[] = {{{kMin, 1}, 0}, {{kMin, 7}, kMax}, {{kMax, 1}, kMin}, {{kMax, 3}, 0}};
  for (const auto& c : cases) {
    EXPECT_FALSE(c.k.IsSlot(c.n)) << c.k.start << " " << c.n;
    EXPECT_EQ(c.k.Count(c.n), 0) << c.k.start << " " << c.n;
  }
  // A loop held in range, as the game reads it, still chooses a file for every position, also
  // where five kinds that started long ago count a billion slots each.
  LevelLoopInfo loop = Loop();
  loop.UnlockLevelStart = loop.UcgenKareLevelStart = loop.BombLevelStart = loop.HardLevelStart = loop.MultiLevelStart =
      kMin;
  loop.UnlockLevelPerLength = loop.UcgenKareLevelPerLength = loop.BombLevelPerLength = loop.HardLevelPerLength =
      loop.MultiLevelPerLength = kMax;
  // Starts and spacings are pulled to within kMaxLoopValue; values already in range, such as
  // ToGoMainMenuLevelNumber, stay as they were.
  const LevelLoopInfo held = HeldInRange(loop, "test loop");
  EXPECT_EQ(held.BombLevelStart, -kMaxLoopValue);
  EXPECT_EQ(held.BombLevelPerLength, kMaxLoopValue);
  EXPECT_EQ(held.ToGoMainMenuLevelNumber, loop.ToGoMainMenuLevelNumber);
  LevelLoopInfo everySecond = held;
  everySecond.UnlockLevelPerLength = everySecond.UcgenKareLevelPerLength = everySecond.BombLevelPerLength =
      everySecond.HardLevelPerLength = everySecond.MultiLevelPerLength = 2;
  // Five kinds at this count total five billion, more than a 32-bit int holds, so adding the
  // counts up as int would overflow.
  EXPECT_EQ(KindSlots({everySecond.BombLevelStart, 2}).Count(999'999'998), 1'000'000'000);
  for (const LevelLoopInfo& l : {loop, held, everySecond})
    for (const int n : {0, 6, 999'999'998})
      EXPECT_FALSE(ChooseLevel(In(n, n), l, Lists(), [](int lo, int) { return lo; }).name.empty()) << n;
}

// The bonus kind looks at BonusLevelNumber, the other slots at LevelNumber. At 5 with bonus 6 no
// slot matches, and 5 less three tutorials gives N2. At 53 the triangle-square index is (53 - 8) /
// 15 = 3, which a list of two wraps to 1; 53 / (9 + 2 * 15) = 1 marks a later pass, hence
// passRotation. A tutorialObject of -1 means none.
TEST(LevelChoice, TableOfCounters) {
  struct Case {
    const char* what;
    LevelChoiceInput in;
    LevelRule rule;
    std::string name;
    int tutorialObject;
    bool passRotation;
  } cases[] = {
      {"first tutorial", In(0, 0), LevelRule::Tutorial, "T0", 0, false},
      {"third tutorial", In(2, 2), LevelRule::Tutorial, "T2", 2, false},
      {"first normal", In(3, 3), LevelRule::Normal, "N0", -1, false},
      {"first bonus, tutorial piece", In(5, 5), LevelRule::Bonus, "S0", 5, false},
      {"bonus tested on its own counter", In(5, 6), LevelRule::Normal, "N2", -1, false},
      {"triangle-square slot", In(8, 8), LevelRule::TriangleSquare, "TS0", -1, false},
      {"hard slot with its tutorial", In(11, 11), LevelRule::Hard, "H0", 4, false},
      {"bomb slot", In(14, 14), LevelRule::Bomb, "B0", -1, false},
      {"multi slot", In(17, 17), LevelRule::Multi, "M0", -1, false},
      {"unlockable slot with its tutorial", In(20, 20), LevelRule::UnlockAble, "U0", 3, false},
      {"triangle-square list used again", In(53, 53), LevelRule::TriangleSquare, "TS1", -1, true},
      {"daily beats every slot", In(5, 5, 7), LevelRule::Daily, "D7", -1, false},
      {"test level beats daily", In(5, 0, 7, "Mine"), LevelRule::Test, "Mine", -1, false},
  };
  for (const auto& c : cases) {
    const LevelChoice got = ChooseLevel(c.in, Loop(), Lists(), [](int lo, int) { return lo; });
    EXPECT_EQ(got.rule, c.rule) << c.what;
    EXPECT_EQ(got.name, c.name) << c.what;
    EXPECT_EQ(got.tutorialObject, c.tutorialObject) << c.what;
    EXPECT_EQ(got.passRotation, c.passRotation) << c.what;
  }
}

TEST(LevelChoice, LoopPhaseReplaysFromIndex23AndRemembersItsChoice) {
  // Far past the normal list: random index from 23 on, differing from the last one played.
  LevelChoiceInput in = In(200, 201);
  in.LastPlayedLevelIndex = 23;
  int draws = 0;
  const auto random = [&](int lo, int hi) {
    EXPECT_EQ(lo, 23);
    EXPECT_EQ(hi, 30);
    return ++draws == 1 ? 23 : 27;  // the first draw repeats the last level and is drawn again
  };
  const LevelChoice c = ChooseLevel(in, Loop(), Lists(), random);
  EXPECT_EQ(c.rule, LevelRule::LoopPhase);
  EXPECT_EQ(c.name, "N27");
  // The caller has to keep this value and hand it back as LastLoopScene, or a restart would draw
  // another level.
  EXPECT_EQ(c.storeLastLoopScene, 27);
  EXPECT_TRUE(c.rotateAllBases);
  in.LastLoopScene = 27;  // a restart replays it without drawing
  EXPECT_EQ(ChooseLevel(in, Loop(), Lists(), [](int, int) -> int { throw std::logic_error("no draw"); }).name, "N27");
}

// Position 65 gives (65 - 5) / 10 = 6 and 6 % 3 = 0, the tutorial file; 65 / (6 + 3 * 10) = 1 is a
// later pass, so the name is drawn again. The upper bound 2 is exclusive, which leaves index 1
// alone.
TEST(LevelChoice, LaterBonusPassesSkipTheTutorialFile) {
  // Bonus index 6 on a list of 3 wraps to 0 on a later pass: redrawn in 1 .. length - 2.
  const LevelChoice c = ChooseLevel(In(30, 65), Loop(), Lists(), [](int lo, int hi) {
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 2);
    return lo;
  });
  EXPECT_EQ(c.name, "S1");
  EXPECT_TRUE(c.passRotation);
  EXPECT_EQ(c.tutorialObject, -1);
}

TEST(LevelChoice, EmptyOrShortListsAreReportedAtUse) {
  LevelLists lists = Lists();
  lists.BombLevelPathString.clear();
  // No random source is given, so out_of_range has to come before a draw is tried. The next call
  // asks for daily index 40 of 31 names.
  EXPECT_THROW(ChooseLevel(In(14, 14), Loop(), lists, {}), std::out_of_range);
  EXPECT_THROW(ChooseLevel(In(0, 0, 40), Loop(), Lists(), {}), std::out_of_range);
}

// The number is the zero-based position plus one, padded to three digits and wider when needed: 3
// gives 004, 1233 gives 1234. A daily label counts from its own argument, 2 giving 003, and
// ignores the 40. With both kind flags set, Normal wins.
TEST(LevelChoice, Labels) {
  EXPECT_EQ(LevelLabel(false, 999, true, false, 3, "Level4"), "Normal Level 004_Level4");
  EXPECT_EQ(LevelLabel(false, 999, false, true, 11, "Stack2"), "Bonus Level 012_Stack2");
  EXPECT_EQ(LevelLabel(false, 999, true, true, 11, "Stack2"), "Normal Level 012_Stack2");
  EXPECT_EQ(LevelLabel(true, 2, true, false, 40, "Daily3"), "Daily Level 003_Daily3");
  EXPECT_EQ(LevelLabel(false, 999, true, false, 1233, "X"), "Normal Level 1234_X");
}

// A name found in a list settles the floor, whatever the file holds; otherwise the file's block
// types and flags decide. Unlock goes before multi, as the unlisted file with both flags set comes
// out as UnlockAble. Only B0, the head of the bomb list, is the first bomb level.
TEST(LevelChoice, ATestLevelLooksAsItsListOrItsFileSays) {
  const auto file = [](std::vector<int> types, int bonus = 0, int hard = 0, int multi = 0, int unlock = 0) {
    LevelType f{};
    f.BlockType = std::move(types);
    f.BonusLevel = bonus;
    f.HardLevelInt = hard;
    f.MultiLevel = multi;
    f.UnlockAblelevel = unlock;
    return f;
  };
  const struct {
    const char* name;
    LevelType file;
    TestLevelLook look;
  } cases[] = {
      {"B0", file({1, 3, 4}), {FloorKind::Bomb, true}},
      {"B1", file({1, 3, 4}), {FloorKind::Bomb, false}},
      {"S1", file({1, 3}, 1), {FloorKind::Bonus, false}},
      {"H0", file({1, 3}, 0, 1), {FloorKind::Hard, false}},
      {"U1", file({}, 0, 0, 1, 1), {FloorKind::UnlockAble, false}},
      {"M0", file({}, 0, 0, 1), {FloorKind::Multi, false}},
      {"TS1", file({1, 3}), {FloorKind::TriangleSquare, false}},
      {"N7", file({1, 3, 4}), {FloorKind::Normal, false}},  // the list holds it: the file's bomb does not count
      // In no list: what the file is.
      {"Mine", file({1, 3}), {FloorKind::Normal, false}},
      {"Mine", file({1, 3, 4}), {FloorKind::Bomb, false}},
      {"Mine", file({1, 3}, 1), {FloorKind::Bonus, false}},
      {"Mine", file({1, 3}, 0, 1), {FloorKind::Hard, false}},
      {"Mine", file({}, 0, 0, 1, 1), {FloorKind::UnlockAble, false}},
      {"Mine", file({}, 0, 0, 1), {FloorKind::Multi, false}},
  };
  for (const auto& c : cases) {
    const TestLevelLook look = LookOfTestLevel(c.name, c.file, Lists());
    EXPECT_EQ(static_cast<int>(look.floor), static_cast<int>(c.look.floor)) << c.name;
    EXPECT_EQ(look.firstBombLevel, c.look.firstBombLevel) << c.name;
  }
}
