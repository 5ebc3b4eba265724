// The choice of the level file to play, from the counters, the loop configuration and the lists.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/levels/rules/level_loop_info.hpp"
#include "game/levels/rules/level_type.hpp"

namespace game {

/// The value of "DailyLevelNumber" (and "LastDailyLevel") while no daily level is chosen. Stored,
/// so it never changes: saved progress holds it.
inline constexpr int kNoDailyLevel = 999;

/// The file-name lists of each kind (authored).
struct LevelLists {
  std::vector<std::string> NormalTutorialLevelPathString;
  std::vector<std::string> NormalLevelPathString;
  std::vector<std::string> TriangleSquareLevelPathString;
  std::vector<std::string> BombLevelPathString;
  std::vector<std::string> DCLevelPathString;
  std::vector<std::string> MultiLevelPathString;
  std::vector<std::string> UnlockAbleLevelPathString;
  std::vector<std::string> BonusLevelPathString;
  std::vector<std::string> HardLevelPathString;

  static constexpr auto kFields =
      std::make_tuple(engine::JsonField("NormalTutorialLevelPathString", &LevelLists::NormalTutorialLevelPathString),
                      engine::JsonField("NormalLevelPathString", &LevelLists::NormalLevelPathString),
                      engine::JsonField("TriangleSquareLevelPathString", &LevelLists::TriangleSquareLevelPathString),
                      engine::JsonField("BombLevelPathString", &LevelLists::BombLevelPathString),
                      engine::JsonField("DCLevelPathString", &LevelLists::DCLevelPathString),
                      engine::JsonField("MultiLevelPathString", &LevelLists::MultiLevelPathString),
                      engine::JsonField("UnlockAbleLevelPathString", &LevelLists::UnlockAbleLevelPathString),
                      engine::JsonField("BonusLevelPathString", &LevelLists::BonusLevelPathString),
                      engine::JsonField("HardLevelPathString", &LevelLists::HardLevelPathString));
};

/// The floor material that tells the level kind.
enum class FloorKind { Normal, TriangleSquare, Daily, Bomb, Multi, UnlockAble, Hard, Bonus, Keep };

/// The TutorialObjects index of the first bonus level, the stack tutorial.
inline constexpr int kStackTutorialObject = 5;

enum class LevelRule { Test, Daily, Bonus, Tutorial, UnlockAble, TriangleSquare, Bomb, Hard, Multi, Normal, LoopPhase };

struct LevelChoiceInput {
  int LevelNumber = 0;
  int BonusLevelNumber = 0;
  int DailyLevelNumber = kNoDailyLevel;
  int LastPlayedLevelIndex = 0;  // "lastPlayedLevelIndex"
  int LastLoopScene = 0;         // "lastLoopScene"
  std::string LevelTestName;
};

struct LevelChoice {
  LevelRule rule = LevelRule::Normal;
  std::string name;  // the file to build (PrefabName)
  int index = 0;     // index in its list
  bool isBonusLevel = false;
  bool dailyLevel = false;
  FloorKind floor = FloorKind::Normal;  // Normal may become Hard when the built file is a hard level
  /// Set RotationLevel 180 on level base 0 (a list being used again).
  bool passRotation = false;
  /// Set RotationLevel 180 on every level base (the loop phase of normal levels).
  bool rotateAllBases = false;
  /// TutorialObjects index to instantiate, or -1.
  int tutorialObject = -1;
  /// Gradient: true takes TutorialLevelColor[gradientIndex], false NormalLevelColor[gradientIndex mod length].
  bool tutorialGradient = false;
  int gradientIndex = 0;
  /// The file came from a random draw (the loop phase, a bonus list used again): the counters
  /// alone do not tell which file a later look back at this level should find.
  bool drawn = false;
  /// New value of "lastPlayedLevelIndex" (normal levels only), and whether "lastLoopScene" is written.
  int lastPlayedLevelIndex = -1;
  int storeLastLoopScene = -1;
};

/// Integer in [min, max).
using RandomRange = std::function<int(int min, int max)>;

/// Throws std::out_of_range when a list it must index is empty or too short (a configuration
/// fault, reported at the point of use). The bonus slot is tested on BonusLevelNumber, which
/// equals LevelNumber whenever bonus levels advance LevelNumber too; with bonus levels that do
/// not advance it, a slot tested on LevelNumber would repeat the bonus level for ever.
LevelChoice ChooseLevel(const LevelChoiceInput& in, const LevelLoopInfo& loop, const LevelLists& lists,
                        const RandomRange& random);

/// How the sequence shows a file played by name from the test-level field: the floor of the list
/// that holds it (a file in no list: of what the file is), and whether it is the sequence's first
/// bomb level, whose bombs pulse, wear a marker and bring the bomb notice.
struct TestLevelLook {
  FloorKind floor = FloorKind::Normal;
  bool firstBombLevel = false;
  friend bool operator==(const TestLevelLook&, const TestLevelLook&) = default;
};
TestLevelLook LookOfTestLevel(const std::string& name, const LevelType& file, const LevelLists& lists);

/// "Daily Level 003_Name", "Bonus Level 012_Name", "Normal Level 004_Name".
std::string LevelLabel(bool dailyLevel, int dailyLevelNumber, bool normalLoopSystem, bool isBonusLevel,
                       int mainLevelNumber, const std::string& prefabName);

}  // namespace game
