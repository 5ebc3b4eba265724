// The leaderboard's configuration as shipped, and a broken file named with its member.
#include "game/scenes/content/leaderboard_content.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/render/texture.hpp"
#include "engine/store/resource_folder.hpp"
#include "game/leaderboard/rules/leaderboard_numbers.hpp"
#include "tests/support/log_capture.hpp"

namespace game {
namespace {

// Reads from the default resource root, so the expectations below depend on the real asset files.
// Two of the tests put a temporary folder in front of it to replace single files and leave the
// others as shipped.
engine::ResourceFolder Shipped() { return engine::ResourceFolder(engine::ResourceFolder::DefaultRoot()); }

TEST(LeaderboardContent, TheShippedConfigurationLoadsWithItsMedalsAndDefaults) {
  const auto c = LoadLeaderboardContent(Shipped());
  ASSERT_TRUE(c);
  // One of the slots belongs to the player, so ten slots leave nine rivals.
  EXPECT_EQ(c->data->slotCount - 1, 9) << "the standings page has one row per rival of the climb";
  // The player's index has to be strictly below the last slot, so with ten slots it runs no higher
  // than 8. The broken case further down shows that 9 is refused.
  EXPECT_LT(c->data->playerSlotIndex, c->data->slotCount - 1);
  EXPECT_EQ(c->data->LeaderboardRankData, c->rankData);
  EXPECT_FALSE(c->rankData->scoreStatus) << "the climb counts the score up";
  std::vector<std::string> medals;
  for (const auto& m : c->data->leaderboardMedalDatas) medals.push_back(PictureName(m.MedalSprite()));
  // Order counts as well as content, because the first entry whose range holds the rank wins. The
  // names, spelling included, have to match the pictures' own.
  EXPECT_EQ(medals, (std::vector<std::string>{"Master", "Platinium", "Gold", "Silver", "Bronze"}));
  EXPECT_EQ(PictureName(c->data->GetMedalByRank(c->rankData->playerStartRank)), "Bronze");
  EXPECT_EQ(c->backgrounds.size(), 5u);
  // Gathers backgrounds, flags and medals into one list so that a single loop can check that
  // loading has realised none of their textures.
  std::vector<Picture> pictures = c->backgrounds;
  pictures.insert(pictures.end(), c->flagPool->flags.begin(), c->flagPool->flags.end());
  for (const auto& m : c->data->leaderboardMedalDatas) pictures.push_back(m.MedalSprite());
  for (const auto& p : pictures)
    EXPECT_FALSE(p->texture->realised()) << p->name << ": rasterised when first drawn, not at start-up";
  EXPECT_EQ(c->animation.WaitingTimeInMilliSeconds(), 2500);
  EXPECT_TRUE(c->playerFlag);
}

TEST(LeaderboardContent, ABrokenFileIsNamedWithItsMemberAndTheLeaderboardIsOff) {
  testsupport::TempDir dir;
  std::filesystem::create_directories(dir.path() + "/config");
  engine::ResourceFolder res = Shipped();
  // The temporary folder is searched first, so a file written there hides the shipped one of the
  // same name and the rest still load from the shipped root.
  res.AddSearchRootFront(dir.path());
  struct Case {
    const char* file;
    const char* json;
    const char* expected;
  };
  // Each case breaks one file and names the text its error has to hold. The slash in "Ab/Cd" is
  // the separator of the saved standings records, and the [1] or [0] is the position of the bad
  // element, counted from zero.
  for (const Case& c : {Case{"pseudo_pool", R"({"names": ["Nova", "Ab/Cd"]})", "member \"names\"[1]"},
                        Case{"flag_pool", R"({"flags": ["leaderboard/flags/none"]})", "member \"flags\"[0]"},
                        Case{"leaderboard_data", R"({"slotCount": 10, "playerSlotIndex": 9})", "playerSlotIndex"},
                        Case{"leaderboard_rank_data", R"({"playerStartRank": "high"})", "playerStartRank"}}) {
    const std::string path = dir.path() + "/config/" + c.file + ".json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader opens it.
    std::ofstream(path) << c.json;
    // A fresh capture in each round keeps an error from an earlier case from satisfying this one.
    testsupport::LogCapture log;
    EXPECT_EQ(LoadLeaderboardContentOrNone(res), nullptr) << c.file;
    EXPECT_TRUE(log.HasError(std::string("config/") + c.file)) << c.file;
    EXPECT_TRUE(log.HasError(c.expected)) << c.file << ": " << (log.errors().empty() ? "" : log.errors().back());
    // Without this the broken file would still hide the shipped one in the next round, and that
    // load would fail for the wrong reason.
    std::filesystem::remove(path);
  }
}

TEST(LeaderboardContent, NumbersPastTheirRangesAreHeldWithAWarningAndNamesThatCannotBeDrawnLeftOut) {
  testsupport::TempDir dir;
  std::filesystem::create_directories(dir.path() + "/config");
  engine::ResourceFolder res = Shipped();
  res.AddSearchRootFront(dir.path());
  // Starts from the shipped members and changes just three, so the file stays otherwise valid. The
  // path is relative, so the test has to run from a directory that holds assets/.
  nlohmann::json rank = nlohmann::json::parse(std::ifstream("assets/config/leaderboard_rank_data.json"));
  rank["playerStartRank"] = 2147483647;
  // This step is large but within range, so it has to come through unchanged while the two values
  // around it are held at kMaxLeaderboardRank.
  rank["minRankStep"] = 100000000;
  rank["maxRankStep"] = 2147483647;
  std::ofstream(dir.path() + "/config/leaderboard_rank_data.json") << rank.dump();
  // Just under the size a text asset may have: 200,000 names of one letter, and one to draw.
  nlohmann::json names = {{"names", std::vector<std::string>(200000, "x")}};
  names["names"].push_back("Nova");
  std::ofstream(dir.path() + "/config/pseudo_pool.json") << names.dump();

  testsupport::LogCapture log;
  const auto c = LoadLeaderboardContent(res);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->rankData->playerStartRank, kMaxLeaderboardRank);
  EXPECT_EQ(c->rankData->minRankStep, 100000000);
  EXPECT_EQ(c->rankData->maxRankStep, kMaxLeaderboardRank);
  EXPECT_TRUE(log.HasWarning("\"playerStartRank\" 2147483647"));
  EXPECT_TRUE(log.HasWarning("\"maxRankStep\" 2147483647"));
  // A pick asks for names longer than one character, so the one-letter names could never be drawn
  // and are dropped at load. The warning gives their number.
  EXPECT_EQ(c->pseudoPool->_strings, (std::vector<std::string>{"Nova"}));
  EXPECT_TRUE(log.HasWarning("200000 names"));
}

}  // namespace
}  // namespace game
