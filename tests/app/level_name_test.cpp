// Every way a level name reaches the game resolves inside the level folders or is refused by name.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/play/play_harness.hpp"

namespace app {
namespace {

TEST(LevelNameTest, ANameOutsideTheLevelFoldersIsRefusedWhereverItComesFrom) {
  testsupport::TempDir outside;
  play::TestLevel secret{"Secret", 4, {{0, 0, 1, true}, {1, 0, 3}}};
  // The temporary stream closes at the end of this statement, so the file is complete before a
  // game starts.
  std::ofstream(outside.path() + "/Secret.json") << secret.ToJson();
  // Written without .json, the form in which level names are given.
  const std::string absolute = outside.path() + "/Secret";
  play::TestLevel part{"Part1", 4, {{0, 0, 1, true}, {1, 0, 3}}};

  auto playing = [](std::vector<std::pair<std::string, std::string>> files, std::string level) {
    play::PlayOptions o;
    o.files = std::move(files);
    o.level = std::move(level);
    return o;
  };
  // This case sets no level option; the name comes from the stored preference.
  play::PlayOptions stored;
  stored.prefs = {{"TMPLevelText", absolute}};
  struct Case {
    const char* label;
    play::PlayOptions options;
  };
  // The second container mixes a valid part with an absolute path, and the third climbs out of its
  // folder with "..".
  Case cases[] = {
      {"a stored test level", stored},
      {"a container's part",
       playing({{"Part1", part.ToJson()}, {"Box", play::ContainerJson("Box", {"Part1", absolute})}}, "Box")},
      {"a climbing part", playing({{"Box", play::ContainerJson("Box", {"../LevelJsons/Level001"})}}, "Box")},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.label);
    play::PlayHarness h(c.options);
    const nlohmann::json report = h.Report();
    // One matching error is enough, since a run may log others as well.
    bool named = false;
    for (const auto& e : report["errors"])
      named = named || e.get<std::string>().find("invalid resource name") != std::string::npos;
    EXPECT_TRUE(named) << report["errors"].dump();
    // The levels written here place two entries each, so a part with more cells would have come
    // from some other level.
    for (const auto& p : report["parts"]) EXPECT_LE(p["cells"].size(), 2u);
    EXPECT_NE(report["level"], "Secret");
  }
}

}  // namespace
}  // namespace app
