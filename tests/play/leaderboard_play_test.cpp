// The leaderboard played through: the climb after a win, the standings after the next load, the
// player's name typed on the standings page, broken saved rows and a broken configuration.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/store/pref_store.hpp"
#include "game/levels/m_level.hpp"
#include "game/ui/screen_owner.hpp"
#include "tests/play/level_flow.hpp"

namespace play {
namespace {

using Json = nlohmann::json;
using Prefs = std::vector<std::pair<std::string, std::string>>;

// A list passed in replaces the default one whole, so a test that gives its own stored values runs
// without the IsSoundActive entry. The level file is the test's own and is started by its name,
// which keeps shipped levels out of the result.
PlayOptions OneClue(Prefs prefs = {{"IsSoundActive", "1"}}) {
  PlayOptions o;
  o.files = {{"LbOne", OneClueLevel("LbOne").ToJson()}};
  o.level = "LbOne";
  o.prefs = std::move(prefs);
  return o;
}

// PLAY is pressed only when the game has not started, so the helper also fits a scene that opens
// straight into play. A failed ASSERT returns from this helper alone; the calling test runs on.
void StartPlay(PlayHarness& h) {
  if (!h.input().IsGameStart) h.Run("wait 0.1\nclick PlayButton");
  ASSERT_TRUE(h.input().IsGameStart);
}

void OpenMenu(PlayHarness& h) {
  if (!Showing(h, "MenuCanvas")) h.level().HomeButtonFunc();
  ASSERT_TRUE(Showing(h, "LeaderboardTab"));
}

// The rank is the first cell of a row and is held as text. Text that is no number makes stoi
// throw, which fails the test.
std::vector<int> Ranks(const Json& rows) {
  std::vector<int> out;
  for (const auto& r : rows) out.push_back(std::stoi(r[0].get<std::string>()));
  return out;
}

// Only the player's row has a fourth cell, so the size is checked before that cell is read.
// Returns -1 when no row is the player's, which callers must rule out before using it as an index.
int PlayerRow(const Json& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].size() == 4 && rows[i][3] == true) return static_cast<int>(i);
  return -1;
}

TEST(LeaderboardPlay, AWinClimbsThenTheNextButtonShowsAndTheStandingsFollowAfterTheReload) {
  PlayHarness h(OneClue());
  const Json fresh = h.Report()["leaderboard"];
  EXPECT_EQ(fresh["rank"], nullptr);
  EXPECT_EQ(fresh["playerScore"], nullptr);
  // Before the first win no rank is saved, yet the page places the player at 100: five rivals
  // above, the player at index 5, four below.
  EXPECT_EQ(Ranks(fresh["standings"]), (std::vector<int>{95, 96, 97, 98, 99, 100, 101, 102, 103, 104}));
  EXPECT_EQ(PlayerRow(fresh["standings"]), 5);
  EXPECT_EQ(fresh["name"], "Player 33156");

  StartPlay(h);
  ASSERT_TRUE(TapCell(h, 0, 6, 5));
  ASSERT_TRUE(WaitFor(
      h, [&] { return Showing(h, "LeaderboardClimb"); }, 5));
  // One second lands inside the climb, so the checks below see the state between the win and the
  // saved result.
  h.Wait(1.0);
  const Json mid = h.Report()["leaderboard"];
  EXPECT_TRUE(mid["climbing"]);
  EXPECT_EQ(mid["view"].size(), 10u);
  EXPECT_GE(PlayerRow(mid["view"]), 0);
  EXPECT_FALSE(Showing(h, "NextButton")) << "the next button waits for the climb";
  EXPECT_EQ(mid["playerScore"], nullptr) << "saved with the rest of the climb, once its rank is confirmed";

  ASSERT_TRUE(WaitFor(
      h, [&] { return Showing(h, "NextButton"); }, 15));
  const Json after = h.Report()["leaderboard"];
  EXPECT_FALSE(after["climbing"]);
  // The climb starts at 100, so a step of 3 to 7 leaves the player between 97 and 93.
  const int rank = after["rank"].get<int>();
  EXPECT_GE(100 - rank, 3);  // the step lies in [minRankStep, maxRankStep)
  EXPECT_LT(100 - rank, 8);
  EXPECT_EQ(after["score"], 10);
  EXPECT_EQ(after["playerScore"], 10);
  const Json view = after["view"];
  const int pv = PlayerRow(view);
  ASSERT_GE(pv, 0);
  EXPECT_EQ(view[static_cast<std::size_t>(pv)][0], std::to_string(rank));
  const Json table = after["standings"];
  const int ps = PlayerRow(table);
  ASSERT_EQ(ps, 5);
  // The player stays at index 5 and the ranks around are consecutive: at rank 95, row 4 is 94 and
  // row 0 is 90.
  EXPECT_EQ(table[5][0], std::to_string(rank));
  EXPECT_EQ(table[5][2], "10");
  EXPECT_EQ(table[4][0], std::to_string(rank - 1));
  EXPECT_EQ(table[0][0], std::to_string(rank - 5));

  // The count is taken before the click, so that the wait can tell the new scene from the one
  // already loaded.
  const int loads = h.runtime().scene().loadCount();
  h.Run("click NextButton");
  WaitForNextLevel(h, loads);
  const Json next = h.Report()["leaderboard"];
  EXPECT_EQ(next["standings"][5][0], std::to_string(rank));
  EXPECT_EQ(next["standings"], table) << "the page is filled from the saved rows";
}

TEST(LeaderboardPlay, TheSameSeedClimbsTheSameWay) {
  Json runs[2];
  for (Json& run : runs) {
    // Each run gets a new harness with equal options, and its report is copied out before the
    // harness goes.
    PlayHarness h(OneClue());
    StartPlay(h);
    ASSERT_TRUE(TapCell(h, 0, 6, 5));
    ASSERT_TRUE(WaitFor(
        h, [&] { return Showing(h, "NextButton"); }, 15));
    run = h.Report()["leaderboard"];
  }
  EXPECT_EQ(runs[0]["view"], runs[1]["view"]);
  EXPECT_EQ(runs[0]["standings"], runs[1]["standings"]);
}

TEST(LeaderboardPlay, ShowingTheOpenSuccessScreenAgainDoesNotRestartTheClimb) {
  PlayHarness h(OneClue());
  StartPlay(h);
  ASSERT_TRUE(TapCell(h, 0, 6, 5));
  ASSERT_TRUE(WaitFor(
      h, [&] { return Showing(h, "LeaderboardClimb"); }, 5));
  h.Wait(1.0);
  ASSERT_TRUE(h.level().widgets().Screens);
  // A climb started again here would give its ten points twice, and the score checked at the end
  // would be 20.
  h.level().widgets().Screens->Show(game::Screen::Success);
  h.Wait(0.1);
  EXPECT_TRUE(h.Report()["leaderboard"]["climbing"]);
  ASSERT_TRUE(WaitFor(
      h, [&] { return Showing(h, "NextButton"); }, 15));
  const Json after = h.Report()["leaderboard"];
  EXPECT_EQ(after["playerScore"], 10) << "one win, one climb";
  EXPECT_EQ(after["score"], 10);
}

TEST(LeaderboardPlay, TheWKeyLeadsOnDuringTheClimb) {
  PlayHarness h(OneClue());
  StartPlay(h);
  ASSERT_TRUE(TapCell(h, 0, 6, 5));
  ASSERT_TRUE(WaitFor(
      h, [&] { return Showing(h, "LeaderboardClimb"); }, 5));
  const int loads = h.runtime().scene().loadCount();
  // NEXT is still hidden at this point, so the key is the only way on; the counter must rise all
  // the same.
  h.Run("key W");
  WaitForNextLevel(h, loads);
  EXPECT_EQ(h.runtime().prefs().GetInt("MainLevelNumber"), 1);
}

TEST(LeaderboardPlay, TheNameIsTypedOnTheStandingsPage) {
  PlayHarness h(OneClue());
  OpenMenu(h);
  h.Run("click LeaderboardTab\nclick PlayerNameField\ntype Nova Star\nclick SaveNameButton");
  Json lb = h.Report()["leaderboard"];
  EXPECT_EQ(h.runtime().prefs().GetString("LeaderboardPlayerName"), "Nova Star");
  EXPECT_EQ(lb["name"], "Nova Star");
  // A save empties the field and tells its outcome through the placeholder, so both are checked
  // along with the stored name.
  EXPECT_EQ(lb["nameField"]["text"], "");
  EXPECT_EQ(lb["nameField"]["placeholder"], "Saved !");
  EXPECT_EQ(lb["standings"][5][1], "Nova Star");

  // An accepted name is kept exactly as typed: " Orin " stays with its outer blanks and is not
  // trimmed.
  struct Case {
    std::string typed;
    bool accepted;
  };
  // Blanks of any kind, alone, are no name: the space, a no-break space, an ideographic space.
  for (const Case& c : {Case{" ", false}, Case{"", false}, Case{"  ", false}, Case{"\xC2\xA0", false},
                        Case{"\xE3\x80\x80", false}, Case{" Orin ", true}}) {
    h.Run("click PlayerNameField\ntype " + c.typed + "\nclick SaveNameButton");
    lb = h.Report()["leaderboard"];
    EXPECT_EQ(lb["nameField"]["placeholder"], c.accepted ? "Saved !" : "Wrong Name!") << "'" << c.typed << "'";
    EXPECT_EQ(lb["name"], c.accepted ? c.typed : "Nova Star") << "'" << c.typed << "'";
    // Puts the old name back, because a refused case is compared with Nova Star.
    if (c.accepted) h.Run("click PlayerNameField\ntype Nova Star\nclick SaveNameButton");
  }
  EXPECT_FALSE(h.log().HasError("")) << "no errors";
}

TEST(LeaderboardPlay, BrokenSavedRowsKeepTheirGeneratedValuesWithAWarningNamingTheKey) {
  // Slot 1 lacks a field and slot 2 has a word for its rank. Slot 3 is whole: its first, third and
  // fourth fields come back as rank, name and score.
  PlayHarness h(OneClue({{"LeaderBoardSlot0", "90/99/Flagless/5"},
                         {"LeaderBoardSlot1", "91/1/Short"},
                         {"LeaderBoardSlot2", "top/1/Ranked/7"},
                         {"LeaderBoardSlot3", "98/2/Good/12"}}));
  const Json rows = h.Report()["leaderboard"]["standings"];
  // The ranks 90 and 91 of the refused rows must not show up here; the generated run of ten stays
  // unbroken.
  EXPECT_EQ(Ranks(rows), (std::vector<int>{95, 96, 97, 98, 99, 100, 101, 102, 103, 104}));
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(h.log().HasWarning("LeaderBoardSlot" + std::to_string(i))) << i;
    const std::string name = rows[static_cast<std::size_t>(i)][1];
    EXPECT_TRUE(name != "Flagless" && name != "Short" && name != "Ranked")
        << "row " << i << " keeps its generated name";
    // Above a row saved with 12, so never less.
    EXPECT_EQ(rows[static_cast<std::size_t>(i)][2], "12") << "row " << i;
  }
  EXPECT_EQ(rows[3], (Json::array({"98", "Good", "12"})));
  EXPECT_FALSE(h.log().HasWarning("LeaderBoardSlot3"));
}

TEST(LeaderboardPlay, ABrokenConfigurationNamesTheFileAndMemberAndTheGameGoesOnWithoutIt) {
  testsupport::TempDir broken;
  std::filesystem::create_directories(broken.path() + "/config");
  std::ofstream(broken.path() + "/config/leaderboard_data.json") << R"({"slotCount": "ten"})";
  PlayOptions o = OneClue();
  // The folder goes in front of the others so that its configuration is found before the regular
  // one.
  o.assetDirs.insert(o.assetDirs.begin(), broken.path());
  PlayHarness h(o);
  EXPECT_TRUE(h.log().HasError("config/leaderboard_data"));
  EXPECT_TRUE(h.log().HasError("slotCount"));
  EXPECT_FALSE(Showing(h, "PlayerNameField"));
  StartPlay(h);
  ASSERT_TRUE(TapCell(h, 0, 6, 5));
  // Five seconds are enough where the other tests allow fifteen, because no climb runs before the
  // button.
  ASSERT_TRUE(WaitFor(
      h, [&] { return Showing(h, "NextButton"); }, 5))
      << "the next button is not held back";
  EXPECT_EQ(h.Report()["leaderboard"]["view"], Json::array());
}

}  // namespace
}  // namespace play
