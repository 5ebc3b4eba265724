// Shipped levels of each style solved through the pointer, as the headless script would.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/store/json_record.hpp"
#include "game/levels/rules/level_type.hpp"
#include "tests/play/play_harness.hpp"

namespace play {
namespace {

/// The taps that solve a shipped one-part file: every drawable cell of its solution.
std::string SolutionTaps(const std::string& name) {
  std::ifstream in("assets/LevelJsons/" + name + ".json");
  std::stringstream text;
  text << in.rdbuf();
  const auto level = engine::ReadRecordFromText<game::LevelType>(text.str(), name);
  std::string taps;
  for (int k = 0; k < level.BlockNumber; ++k)
    if (game::CellKindOf(level.BlockType.at(k)) == game::CellKind::Drawable &&
        level.BlockSelectedOpenClose.at(k) == 1) {
      const std::string& cell = level.BlockName.at(k);
      const auto comma = cell.find(',');
      taps += "tap 0 " + cell.substr(0, comma) + " " + cell.substr(comma + 1) + "\n";
    }
  return taps + "wait 3\n";
}

TEST(ShippedLevelsPlay, OneOfEachStyleEndsInSuccess) {
  struct Case {
    const char* level;
    int style;
  } cases[] = {{"TriSquare01", 3}, {"TriSquare02", 4}, {"Level030", 6}};
  for (const auto& c : cases) {
    PlayOptions o;
    o.level = c.level;
    PlayHarness h(o);
    ASSERT_FALSE(h.input().blockLists.empty()) << c.level;
    const auto& first = h.input().blockLists[0].BlockList.at(0);
    EXPECT_EQ(first->GetComponent<game::Block>()->BlockStyle, c.style) << c.level;
    h.Run(SolutionTaps(c.level));
    EXPECT_EQ(h.Report()["state"], "success") << c.level;
  }
}

}  // namespace
}  // namespace play
