// Numbers and sizes from saved data and level files: counters out of range, move limits, limits no
// level reaches, and the faults of a board file that the game plays with a warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "engine/store/pref_store.hpp"
#include "game/levels/rules/level_limits.hpp"
#include "tests/play/level_flow.hpp"
#include "tests/play/play_harness.hpp"

namespace play {
namespace {

constexpr int D = 1, C = 3;

/// `level` as JSON with `member` set to `value` (a JSON text).
std::string WithMember(const TestLevel& level, const std::string& member, const std::string& value) {
  // The change is made on the finished JSON, so a file can hold what TestLevel itself would not
  // write, such as a BlockNumber of 601 beside two cells. The value is parsed too: 601 becomes a
  // number, while a string would need its own quotes.
  nlohmann::json j = nlohmann::json::parse(level.ToJson());
  j[member] = nlohmann::json::parse(value);
  return j.dump();
}

PlayOptions OneFile(const std::string& name, const std::string& json) {
  PlayOptions o;
  o.files = {{name, json}};
  // Starts this file by name, so no counter or list decides what is played.
  o.level = name;
  return o;
}

TEST(OutsideNumbers, SavedCountersOutOfRangeAreClampedWithAWarningAndNextNeverOverflows) {
  struct Case {
    const char* key;
    const char* stored;
    int used;  // what the level start reads
    const char* warning;
  } cases[] = {
      {"LevelNumber", "2147483647", game::kMaxLevelCounter, " 2147483647 is outside"},
      {"LevelNumber", "-5", 0, " -5 is outside"},
      {"MainLevelNumber", "-1", 0, " -1 is outside"},
      {"BonusLevelNumber", "-2147483648", 0, " -2147483648 is outside"},
      {"MainLevelNumber", "ten", 0, " is not a whole number"},  // text where a count belongs
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.stored);
    PlayOptions o;
    o.prefs = {{c.key, c.stored}};
    PlayHarness h(o);
    // The key and the case's text join into one message, for example: saved "LevelNumber" -5 is
    // outside.
    EXPECT_TRUE(h.log().HasWarning(std::string("saved \"") + c.key + "\"" + c.warning));
    EXPECT_FALSE(h.input().blockLists.empty()) << "no board was built";
    // The value is read from the state member that belongs to the stored key; the other two
    // counters were not set by this case.
    const int read = std::string(c.key) == "LevelNumber"       ? h.level().state().LevelNumber
                     : std::string(c.key) == "MainLevelNumber" ? h.level().state().MainLevelNumber
                                                               : h.level().state().BonusLevelNumber;
    EXPECT_EQ(read, c.used);
    // Called directly, without winning first, because only the counter's next step matters here.
    h.level().nextButton();
    const int after = h.runtime().prefs().GetInt(c.key);
    // A counter clamped to 0 must have gone up to at least 1, and one clamped to the maximum must
    // not pass it. Adding 1 to an unclamped 2147483647 would overflow an int.
    EXPECT_GE(after, 1);
    EXPECT_LE(after, game::kMaxLevelCounter);
  }
}

TEST(OutsideNumbers, ASavedDailyIndexThatNamesNoDailyLevelPlaysTheSequence) {
  for (const char* stored : {"500", "-3"}) {
    PlayOptions o;
    o.prefs = {{"DailyLevelNumber", stored}};
    PlayHarness h(o);
    EXPECT_TRUE(h.log().HasWarning(std::string("saved \"DailyLevelNumber\" ") + stored)) << stored;
    // The index is dropped, not clamped to the nearest daily level: the state says this is no
    // daily level, and a board is there all the same.
    EXPECT_FALSE(h.level().state().DailyLevel) << stored;
    EXPECT_FALSE(h.input().blockLists.empty()) << stored;
  }
}

TEST(OutsideNumbers, AMoveLimitOutsideItsRangeIsClampedAndCountsDownSafely) {
  TestLevel level{"Moves", 4, {{5, 5, C}, {6, 5, D, true}, {4, 5, D}}};
  // Any limit above 0 makes ToJson mark the level as a hard one. The 3 itself does not last, as
  // WithMember replaces it with the case's number.
  level.hardMoves = 3;
  struct Case {
    const char* file;
    int limit;
  } cases[] = {{"-2147483648", 0}, {"2147483647", game::kMaxHardLevelMoves}};
  for (const Case& c : cases) {
    PlayHarness h(OneFile("Moves", WithMember(level, "HardLevelMoveNumber", c.file)));
    EXPECT_TRUE(h.log().HasWarning("HardLevelMoveNumber " + std::string(c.file) + " is outside")) << c.file;
    EXPECT_EQ(h.input().hardLevel.HardLevelMoveNumber, c.limit) << c.file;
    ASSERT_TRUE(TapCell(h, 0, 4, 5)) << c.file;
    // One tap takes one move from the clamped limit: 0 goes to -1. From an unclamped -2147483648
    // the same step would overflow.
    EXPECT_EQ(h.input().hardLevel.HardLevelMoveNumber, c.limit - 1) << c.file;
  }
}

TEST(OutsideNumbers, FilesPastTheLimitsAreRefusedByName) {
  TestLevel board{"Board", 4, {{5, 5, C}, {6, 5, D, true}}};
  // One name more than a container may hold: 16 + 1 = 17, the same board repeated.
  std::vector<std::string> parts(game::kMaxLevelParts + 1, "Board");
  struct Case {
    const char* what;
    PlayOptions options;
    std::string expected;
  } cases[] = {
      {"too many parts",
       [&] {
         PlayOptions o = OneFile("Many", ContainerJson("Many", parts));
         // The board the names point to does exist, so the refusal can come only from their
         // number.
         o.files.push_back({"Board", board.ToJson()});
         return o;
       }(),
       "level \"Many\": LevelNames: 17 parts, more than the 16 a container may hold"},
      {"too many cells", OneFile("Big", WithMember(board, "BlockNumber", "601")),
       "level \"Big\": BlockNumber: 601 cells, more than the 600 a board may hold"},
  };
  for (const Case& c : cases) {
    PlayHarness h(c.options);
    EXPECT_TRUE(h.log().HasError(c.expected))
        << c.what << ": " << (h.log().errors().empty() ? "no error" : h.log().errors()[0]);
    // Unlike a clamped counter, a refused file leaves no board at all.
    EXPECT_TRUE(h.input().blockLists.empty()) << c.what;
  }
}

TEST(OutsideNumbers, TheGamePlaysABoardWithFaultsAndWarnsOfEach) {
  const TestLevel good{"Faulty", 4, {{5, 5, C}, {6, 5, D, true}, {4, 5, D}}};
  // Index 2 is the cell 4,5 and index 1 the cell 6,5, in the order of the list above. Copying x
  // and z but not the name puts two differently named cells 0.00 apart.
  nlohmann::json overlapping = nlohmann::json::parse(good.ToJson());
  overlapping["BlockX"][2] = overlapping["BlockX"][1];  // 4,5 drawn on top of 6,5
  overlapping["BlockZ"][2] = overlapping["BlockZ"][1];
  nlohmann::json duplicate = nlohmann::json::parse(good.ToJson());
  // The reverse fault: the third cell keeps its own place but takes the name of cell 1.
  duplicate["BlockName"][2] = "6,5";
  struct Case {
    const char* what;
    std::string json;
    std::string expected;
  } cases[] = {
      {"style 5", WithMember(good, "LevelStyleNumber", "5"), "LevelStyleNumber: 5 is not 3 (triangles)"},
      {"two cells of one name", duplicate.dump(), "BlockName[2]: 6,5 also names cell 1"},
      {"overlapping cells", overlapping.dump(), "BlockX[2]: cell 4,5 sits 0.00 from cell 6,5"},
  };
  for (const Case& c : cases) {
    PlayHarness h(OneFile("Faulty", c.json));
    EXPECT_TRUE(h.log().HasWarning("level \"Faulty\": " + c.expected))
        << c.what << ": " << (h.log().warnings().empty() ? "no warning" : h.log().warnings()[0]);
    // Once: the file is read and checked once per start, a level tried by name too.
    EXPECT_EQ(std::count_if(h.log().warnings().begin(), h.log().warnings().end(),
                            [&](const std::string& w) { return w.find(c.expected) != std::string::npos; }),
              1)
        << c.what;
    EXPECT_FALSE(h.input().blockLists.empty()) << c.what;
  }
}

}  // namespace
}  // namespace play
