// The interface's sounds through the real pointer: button presses, the end screens, the climb's ranks.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/play/play_harness.hpp"

namespace play {
namespace {

constexpr int D = 1, C = 3, B = 4;

long Count(const std::vector<std::string>& v, const std::string& what) { return std::count(v.begin(), v.end(), what); }

/// One tap on (1, 0) solves it.
TestLevel OneTap() { return {"OneTap", 4, {{0, 0, C}, {1, 0, D, true}, {3, 0, D}}}; }
/// A tap on (1, 0) sets its bomb off.
TestLevel BombLevel() { return {"BombOnly", 4, {{1, 0, B}, {0, 0, C}, {2, 0, D, true}}}; }

const std::vector<std::pair<std::string, std::string>> kSoundOff = {{"IsSoundActive", "0"}, {"IsFirstOpen", "1"}};

TEST(InterfaceSounds, EveryButtonPressSoundsOnceAfterItsOwnWork) {
  auto h = PlayHarness::Playing(OneTap());
  // The sound switch's own press: the one that switches it off is not heard, the one that
  // switches it back on is.
  h->Run("click SettingsButton\nclick SoundButton\nclick SoundButton\nclick SettingsButton");
  EXPECT_EQ(h->Sounds(), (std::vector<std::string>{"Button", "Button", "Button"}));
  // A tap on the board is no button press.
  h->Run("tap 0 3 0");
  EXPECT_EQ(Count(h->Sounds(), "Button"), 3);
}

TEST(InterfaceSounds, AWinSoundsTheSuccessScreenOnceAndEveryRankTheClimbPasses) {
  auto h = PlayHarness::Playing(OneTap());
  const int before = h->Report()["leaderboard"]["rank"].is_null() ? 100 : h->Report()["leaderboard"]["rank"].get<int>();
  h->Run("tap 0 1 0\nwait 1.5");
  EXPECT_EQ(h->Report()["state"], "success");
  EXPECT_EQ(Count(h->Sounds(), "Success"), 1);
  EXPECT_EQ(Count(h->Sounds(), "Rank"), 0) << "the climb has not begun to scroll";
  h->Run("wait 9");
  const auto report = h->Report();
  ASSERT_FALSE(report["leaderboard"]["climbing"].get<bool>());
  const int after = report["leaderboard"]["rank"].get<int>();
  ASSERT_LT(after, before);
  const auto sounds = h->Sounds();
  EXPECT_EQ(Count(sounds, "Rank"), before - after);
  EXPECT_EQ(Count(sounds, "Success"), 1);
  EXPECT_EQ(Count(sounds, "Fail"), 0);
  // In order: the board's flip, then the screen, then the ranks.
  const auto success = std::find(sounds.begin(), sounds.end(), "Success");
  EXPECT_LT(std::find(sounds.begin(), sounds.end(), "Flip"), success);
  EXPECT_LT(success, std::find(sounds.begin(), sounds.end(), "Rank"));
}

TEST(InterfaceSounds, ALostLevelSoundsTheFailScreenOnceAndItsRestartIsAPress) {
  auto h = PlayHarness::Playing(BombLevel());
  h->Run("tap 0 1 0\nwait 3");
  ASSERT_EQ(h->Report()["state"], "fail");
  EXPECT_EQ(h->Sounds(), (std::vector<std::string>{"Open", "Bomb", "Fail"}));
  h->Run("click RestartButton\nwait 0.5");
  EXPECT_EQ(h->Report()["state"], "playing");
  EXPECT_EQ(h->Sounds(), (std::vector<std::string>{"Open", "Bomb", "Fail", "Button"}));
}

TEST(InterfaceSounds, WithTheSoundSwitchedOffNoneOfThemPlays) {
  {
    auto h = PlayHarness::Playing(OneTap(), kSoundOff);
    h->Run("click SettingsButton\nclick SettingsButton\ntap 0 1 0\nwait 10");
    EXPECT_EQ(h->Report()["state"], "success");
    EXPECT_LT(h->Report()["leaderboard"]["rank"].get<int>(), 100) << "the climb ran";
    EXPECT_TRUE(h->Sounds().empty()) << testing::PrintToString(h->Sounds());
  }
  {
    auto h = PlayHarness::Playing(BombLevel(), kSoundOff);
    h->Run("tap 0 1 0\nwait 3\nclick RestartButton");
    EXPECT_TRUE(h->Sounds().empty()) << testing::PrintToString(h->Sounds());
  }
}

}  // namespace
}  // namespace play
