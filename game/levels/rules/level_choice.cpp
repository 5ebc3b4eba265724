/*
 * Decides which level file is played and how it is presented. ChooseLevel tries its cases in a
 * fixed order and returns at the first that fits: a test name, a daily level, a bonus slot, the
 * tutorials, the special kinds, and last the normal files with their random loop phase. It saves
 * nothing itself; new values to store go back in LevelChoice. LookOfTestLevel finds the floor for
 * a file picked by name, and LevelLabel builds a numbered label.
 */
#include "game/levels/rules/level_choice.hpp"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace game {
namespace {

// Checked lookup that names the list in its exception. The result refers into the list, so it is
// valid only while the list is left unchanged.
const std::string& Pick(const std::vector<std::string>& list, int index, const char* listName) {
  if (list.empty()) throw std::out_of_range(std::string(listName) + " is empty");
  if (index < 0 || index >= static_cast<int>(list.size()))
    throw std::out_of_range(std::string(listName) + "[" + std::to_string(index) + "] is past its " +
                            std::to_string(list.size()) + " entries");
  return list[static_cast<std::size_t>(index)];
}

// Remainder that is never negative, since % in C++ keeps the sign of a: Mod(-2, 10) gives 8. A
// length of zero or less gives 0 instead of dividing by zero, which leaves Pick to report the
// empty list.
int Mod(long long a, int n) {
  if (n <= 0) return 0;
  const long long m = a % n;
  return static_cast<int>(m < 0 ? m + n : m);
}

}  // namespace

LevelChoice ChooseLevel(const LevelChoiceInput& in, const LevelLoopInfo& loop, const LevelLists& lists,
                        const RandomRange& random) {
  const int n = in.LevelNumber;
  LevelChoice c;
  c.gradientIndex = n;

  if (!in.LevelTestName.empty()) {
    c.rule = LevelRule::Test;
    c.name = in.LevelTestName;
    c.floor = FloorKind::Keep;
    return c;
  }
  if (in.DailyLevelNumber != kNoDailyLevel) {
    c.rule = LevelRule::Daily;
    c.index = in.DailyLevelNumber;
    c.name = Pick(lists.DCLevelPathString, in.DailyLevelNumber, "DCLevelPathString");
    c.dailyLevel = true;
    c.floor = FloorKind::Daily;
    return c;
  }

  const KindSlots bonus{loop.BonusLevelStart, loop.BonusLevelPerLength};
  const int b = in.BonusLevelNumber;
  if (bonus.IsSlot(b)) {
    const auto& list = lists.BonusLevelPathString;
    const int length = static_cast<int>(list.size());
    const int pass = bonus.Pass(b, length);
    int e = Mod(bonus.Index(b), length);
    // The first bonus file (a tutorial) is played on the first pass only. A list of one file has
    // nothing else to offer, so it keeps index 0.
    if (e == 0 && pass > 0 && length > 1) {
      e = random(1, length - 1);
      c.drawn = true;
    }
    c.rule = LevelRule::Bonus;
    c.index = e;
    c.name = Pick(list, e, "BonusLevelPathString");
    c.isBonusLevel = true;
    c.passRotation = pass > 0;
    c.tutorialObject = e == 0 ? kStackTutorialObject : -1;
    c.floor = FloorKind::Bonus;
    c.gradientIndex = e;
    return c;
  }

  if (n < static_cast<int>(lists.NormalTutorialLevelPathString.size())) {
    c.rule = LevelRule::Tutorial;
    c.index = n;
    c.name = Pick(lists.NormalTutorialLevelPathString, n, "NormalTutorialLevelPathString");
    c.tutorialGradient = true;
    c.gradientIndex = n;
    c.tutorialObject = n;
    c.floor = FloorKind::Normal;
    return c;
  }

  struct Kind {
    LevelRule rule;
    KindSlots slots;
    const std::vector<std::string>* list;
    const char* listName;
    FloorKind floor;
    bool passRotation;
  };
  // The order is a priority: a number that is a slot of two kinds goes to the earlier row.
  const Kind kinds[] = {
      {LevelRule::UnlockAble,
       {loop.UnlockLevelStart, loop.UnlockLevelPerLength},
       &lists.UnlockAbleLevelPathString,
       "UnlockAbleLevelPathString",
       FloorKind::UnlockAble,
       false},
      {LevelRule::TriangleSquare,
       {loop.UcgenKareLevelStart, loop.UcgenKareLevelPerLength},
       &lists.TriangleSquareLevelPathString,
       "TriangleSquareLevelPathString",
       FloorKind::TriangleSquare,
       true},
      {LevelRule::Bomb,
       {loop.BombLevelStart, loop.BombLevelPerLength},
       &lists.BombLevelPathString,
       "BombLevelPathString",
       FloorKind::Bomb,
       true},
      {LevelRule::Hard,
       {loop.HardLevelStart, loop.HardLevelPerLength},
       &lists.HardLevelPathString,
       "HardLevelPathString",
       FloorKind::Hard,
       true},
      {LevelRule::Multi,
       {loop.MultiLevelStart, loop.MultiLevelPerLength},
       &lists.MultiLevelPathString,
       "MultiLevelPathString",
       FloorKind::Multi,
       false},
  };
  for (const Kind& k : kinds) {
    if (!k.slots.IsSlot(n)) continue;
    const int length = static_cast<int>(k.list->size());
    if (length == 0) throw std::out_of_range(std::string(k.listName) + " is empty");
    c.rule = k.rule;
    c.index = Mod(k.slots.Index(n), length);
    c.name = Pick(*k.list, c.index, k.listName);
    c.floor = k.floor;
    c.passRotation = k.passRotation && k.slots.Pass(n, length) > 0;
    c.gradientIndex = c.index;
    // The kind's first slot brings its tutorial hint.
    if (k.rule == LevelRule::UnlockAble && k.slots.Index(n) == 0) c.tutorialObject = 3;
    if (k.rule == LevelRule::Hard && k.slots.Index(n) == 0) c.tutorialObject = 4;
    return c;
  }

  // A normal level: its place among the normal files.
  const auto& normal = lists.NormalLevelPathString;
  const int count = static_cast<int>(normal.size());
  if (count == 0) throw std::out_of_range("NormalLevelPathString is empty");
  // Wide: the counts of five kinds of an extreme loop add up past an int.
  long long v = static_cast<long long>(n) - static_cast<long long>(lists.NormalTutorialLevelPathString.size());
  // Slots counted for the five kinds use up no normal file. With n = 30, 5 tutorials and counts
  // adding up to 7, v is 18: index 18 of 20 files, but the loop phase if there are only 10.
  for (const Kind& k : kinds) v -= k.slots.Count(n);
  c.floor = FloorKind::Normal;
  if (v / count < 1) {
    c.rule = LevelRule::Normal;
    c.index = Mod(v, count);
  } else {
    c.rule = LevelRule::LoopPhase;
    // A nonzero LastLoopScene repeats the earlier draw, so a lost level comes back as the same
    // file; LevelEndWrites sets lastLoopScene to 0 when a sequence level is won.
    int chosen = in.LastLoopScene;
    if (chosen == 0) {
      // Files from index 23 on are replayed in random order, never the one just played. A
      // shorter list draws from all of it; a list of one has no other choice.
      const int low = count > 24 ? 23 : 0;
      chosen = low;
      // The cap ends the search even if random keeps returning the file just played; after 1000
      // tries the last draw stands. With one file the loop is skipped and low remains.
      for (int tries = 0; tries < 1000 && count > 1; ++tries) {
        chosen = random(low, count);
        if (chosen != in.LastPlayedLevelIndex) break;
      }
      c.storeLastLoopScene = chosen;
    }
    // A stored value may lie past the end of the present list, so it is wrapped: 25 with 20 files
    // gives 5.
    c.index = Mod(chosen, count);
    c.rotateAllBases = true;
    c.drawn = true;
  }
  c.name = Pick(normal, c.index, "NormalLevelPathString");
  c.lastPlayedLevelIndex = c.index;
  c.gradientIndex = c.index;
  return c;
}

TestLevelLook LookOfTestLevel(const std::string& name, const LevelType& file, const LevelLists& lists) {
  const auto holds = [&](const std::vector<std::string>& list) {
    return std::find(list.begin(), list.end(), name) != list.end();
  };
  TestLevelLook look;
  // Set before the list search, so it holds whichever floor is found.
  look.firstBombLevel = !lists.BombLevelPathString.empty() && lists.BombLevelPathString.front() == name;
  const std::pair<const std::vector<std::string>*, FloorKind> listed[] = {
      {&lists.BonusLevelPathString, FloorKind::Bonus},
      {&lists.UnlockAbleLevelPathString, FloorKind::UnlockAble},
      {&lists.MultiLevelPathString, FloorKind::Multi},
      {&lists.HardLevelPathString, FloorKind::Hard},
      {&lists.BombLevelPathString, FloorKind::Bomb},
      {&lists.TriangleSquareLevelPathString, FloorKind::TriangleSquare},
      {&lists.DCLevelPathString, FloorKind::Daily},
      {&lists.NormalTutorialLevelPathString, FloorKind::Normal},
      {&lists.NormalLevelPathString, FloorKind::Normal},
  };
  // A name in several lists takes the floor of the earliest one here.
  for (const auto& [list, floor] : listed)
    if (holds(*list)) {
      look.floor = floor;
      return look;
    }
  // Only files in no list get this far. The flags are tested before the bombs, so a hard level
  // with bombs gets the Hard floor, and a file with none of these stays Normal.
  const bool bombs = std::find(file.BlockType.begin(), file.BlockType.end(), 4) != file.BlockType.end();
  if (file.BonusLevel == 1)
    look.floor = FloorKind::Bonus;
  else if (file.UnlockAblelevel == 1)
    look.floor = FloorKind::UnlockAble;
  else if (file.MultiLevel == 1)
    look.floor = FloorKind::Multi;
  else if (file.HardLevelInt == 1)
    look.floor = FloorKind::Hard;
  else if (bombs)
    look.floor = FloorKind::Bomb;
  return look;
}

std::string LevelLabel(bool dailyLevel, int dailyLevelNumber, bool normalLoopSystem, bool isBonusLevel,
                       int mainLevelNumber, const std::string& prefabName) {
  const char* kind = "Normal Level ";
  // The counters start at 0 and the labels at 1, so counter 3 prints as 004. Bonus levels keep
  // this main number and change only the word.
  int number = mainLevelNumber + 1;
  if (dailyLevel) {
    kind = "Daily Level ";
    number = dailyLevelNumber + 1;
  } else if (!normalLoopSystem && isBonusLevel) {
    kind = "Bonus Level ";
  }
  char digits[16];
  // Three digits is a minimum width: 1234 prints in full, and 16 characters hold any 32-bit int.
  std::snprintf(digits, sizeof digits, "%03d", number);
  return std::string(kind) + digits + "_" + prefabName;
}

}  // namespace game
