// Frames drawn on demand, played through: every animation of the game draws while it runs, and
// the frames stop once it has ended. Headless, the frame loop still decides which frames it
// would draw, so the decision is read frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/change_stamp.hpp"
#include "engine/core/scene.hpp"
#include "tests/play/daily_flow.hpp"
#include "tests/play/level_flow.hpp"
#include "tests/play/play_harness.hpp"

namespace play {
namespace {

constexpr int D = 1, N = 2, C = 3, B = 4;
constexpr double kStep = 0.02;       // one frame of one fixed step
constexpr int kStillFrames = 25;     // half a second undrawn counts as standing still
constexpr double kSettleLimit = 12;  // seconds an animation may take to end

/// Frames until `still` frames in a row draw nothing; the game time that took, or -1 when
/// `limit` seconds pass first.
double SecondsUntilStill(PlayHarness& h, double limit = kSettleLimit, int still = kStillFrames) {
  const double t0 = h.Now();
  int quiet = 0;
  while (h.Now() - t0 < limit) {
    h.runtime().Frame(kStep);
    quiet = h.runtime().lastFrameDrawn() ? 0 : quiet + 1;
    if (quiet >= still) return std::max(0.0, h.Now() - t0 - still * kStep);
  }
  return -1;
}

/// How many of the next `seconds` of frames draw.
int Frames(double seconds) { return static_cast<int>(seconds / kStep + 0.5); }

int FramesDrawnIn(PlayHarness& h, double seconds) {
  const auto before = h.runtime().framesDrawn();
  for (int i = 0; i < Frames(seconds); ++i) h.runtime().Frame(kStep);
  return static_cast<int>(h.runtime().framesDrawn() - before);
}

/// A level of two clues: tapping (3, 2) satisfies the first and leaves the level unsolved.
TestLevel TwoClues() { return {"TwoClues", 4, {{2, 2, C}, {3, 2, D, true}, {1, 2, D}, {6, 6, C}, {7, 6, D, true}}}; }

/// The menu, over a level that shows no tutorial hand.
std::unique_ptr<PlayHarness> Menu() {
  PlayOptions o;
  o.prefs = {{"IsSoundActive", "1"}, {"MainLevelNumber", "5"}, {"LevelNumber", "5"}};
  return std::make_unique<PlayHarness>(o);
}

/// The menu over the stack tutorial, whose hand points at its piece.
std::unique_ptr<PlayHarness> StackTutorial() {
  PlayOptions o;
  o.prefs = {{"IsSoundActive", "1"}, {"MainLevelNumber", "5"}, {"LevelNumber", "5"}, {"BonusLevelNumber", "5"}};
  return std::make_unique<PlayHarness>(o);
}

/// Play of a level whose node has not popped yet: it pops when the menu opens.
std::unique_ptr<PlayHarness> PathPop() {
  PlayOptions o;
  o.prefs = {{"IsSoundActive", "1"}, {"MainLevelNumber", "4"}, {"LevelNumber", "4"}, {"LastNode", "5"}};
  auto h = std::make_unique<PlayHarness>(o);
  h->Run("wait 0.5\nclick PlayButton");
  const int loads = h->runtime().scene().loadCount();
  h->Run("key W");
  WaitForNextLevel(*h, loads);
  h->Wait(0.5);
  return h;
}

struct Animation {
  const char* name;
  std::function<std::unique_ptr<PlayHarness>()> start;
  /// Brings the game to where the animation starts, from a board or menu standing still.
  const char* before;
  /// Starts it.
  const char* trigger;
  /// Seconds from the trigger in which every frame must draw.
  double runs;
  /// Ends an animation that runs until something stops it (none: it ends by itself).
  std::function<void(PlayHarness&)> stop = nullptr;
  /// It runs from the start: there is no still scene before it.
  bool fromStart = false;
  /// Frames of its run that may show nothing new (a back-and-forth loop's turning points).
  int unchangedFrames = 0;
};

std::function<void(PlayHarness&)> Script(const char* lines) {
  return [lines](PlayHarness& h) { h.Run(lines); };
}

void PrintTo(const Animation& a, std::ostream* os) { *os << a.name; }

class DrawOnDemand : public testing::TestWithParam<Animation> {};

TEST_P(DrawOnDemand, FramesAreDrawnWhileItRunsAndStopAfterIt) {
  const Animation& a = GetParam();
  auto h = a.start();
  h->Run(a.before);
  if (!a.fromStart) {
    ASSERT_GE(SecondsUntilStill(*h), 0) << "the scene before " << a.name << " never stood still";
  }
  h->Run(a.trigger);
  EXPECT_GE(FramesDrawnIn(*h, a.runs), Frames(a.runs) - a.unchangedFrames)
      << a.name << " left frames undrawn while it ran";
  if (a.stop) a.stop(*h);
  EXPECT_GE(SecondsUntilStill(*h), 0) << a.name << " kept drawing after it ended";
  EXPECT_EQ(h->Report()["errors"], nlohmann::json::array());
}

const char* const kSolveColumns = "tap 0 3 2";

INSTANTIATE_TEST_SUITE_P(
    Animations, DrawOnDemand,
    testing::Values(
        // A switched cell recolours and its body bounces into place.
        Animation{"cell switch", [] { return PlayHarness::Playing(TwoClues()); }, "", "tap 0 1 2", 0.3},
        // A satisfied clue fills, then the fill fades.
        Animation{"clue fill", [] { return PlayHarness::Playing(TwoClues()); }, "", "tap 0 3 2", 0.4},
        // The end of a level: the columns turn over, lift and are thrown, the camera moves off,
        // the success screen's rays turn until the player leads on.
        Animation{"flip and throw",
                  [] {
                    return PlayHarness::Playing({"Columns", 4, {{0, 0, N}, {2, 2, C}, {3, 2, D, true}, {1, 2, D}}});
                  },
                  "", kSolveColumns, 2.5, Script("key W\nwait 1.5")},
        // A solved part of a multi-part level: the camera jumps to the next part.
        Animation{"camera jump",
                  [] {
                    const auto part = [](const std::string& n) {
                      return TestLevel{n, 4, {{1, 1, C}, {2, 1, D, true}, {0, 1, D}, {1, 3, N}}};
                    };
                    return PlayHarness::PlayingParts("Two", {part("A"), part("B")});
                  },
                  "", "tap 0 2 1", 2.0},
        // The stack tutorial's hand points at its piece until the level is won; the success
        // screen's rays turn until the next level.
        Animation{"tutorial hand", StackTutorial, "wait 0.3\nclick PlayButton\nwait 0.3", "", 1.0,
                  [](PlayHarness& h) {
                    ASSERT_TRUE(WaitFor(
                        h, [&] { return h.input().GatesOpen(); }, 5));
                    ASSERT_TRUE(DragTrail(h, {{12, 14}, {11, 14}, {10, 14}, {9, 14}, {8, 14}}));
                    h.Run("wait 2\nkey W\nwait 1.5");
                  },
                  true, 3},
        // The bombs of the first bomb level pulse as long as the level lasts: won, the next
        // level stands still.
        Animation{"bomb pulse", FirstBombLevelOfTheSequence, "", "", 1.0, Script("tap 0 6 5\nwait 3\nkey W\nwait 1.5"),
                  true},
        // A bomb gone off shakes the camera and throws its neighbours, which fall out of sight.
        Animation{"shake",
                  [] {
                    return PlayHarness::Playing({"Bomb", 4, {{5, 5, B}, {6, 5, D}, {4, 5, C}, {5, 6, D}}});
                  },
                  "", "tap 0 5 5\nwait 1", 1.0},
        // The leaderboard climb after a win, then the next level.
        Animation{"climb", [] { return PlayHarness::Playing(OneClueLevel("Climb")); }, "", "tap 0 6 5", 4.0,
                  Script("key W\nwait 1.5")},
        // The footer's tabs: the leaderboard tab raises its bubble (and stops the motes).
        // (The motes rise on the home tab until the leaderboard tab stops them for good.)
        Animation{"footer tabs", Menu, "click LeaderboardTab\nwait 1\nclick HomeTab", "click LeaderboardTab", 0.4},
        // The home path: the newest node pops when the menu opens over a won level (the
        // motes rise with it; the leaderboard tab then stops them).
        Animation{"path pop", PathPop, "", "click HomeButton", 1.0,
                  [](PlayHarness& h) {
                    EXPECT_EQ(h.Report()["home"]["lastNode"], 6) << "the node has popped";
                    h.Run("click LeaderboardTab\nwait 1");
                  },
                  true}),
    [](const testing::TestParamInfo<Animation>& param) {
      std::string s;
      for (const char* c = param.param.name; *c; ++c) s += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return s;
    });

TEST(DrawOnDemandCountdown, TheDailyCountdownDrawsOnceASecond) {
  PlayHarness h(DailyMenu("2024-03-17T13:45:10", 30, {{"BonusLevelNumber", "0"}}));
  // The leaderboard tab stops the footer's motes for good, so that only the countdown moves.
  h.Run("click LeaderboardTab\nwait 1\nclick HomeTab\nclick DailyButton\nwait 1");
  ASSERT_EQ(h.Report()["daily"]["popUp"], true);
  ASSERT_GE(SecondsUntilStill(h, 2, 10), 0);
  // Seconds change at 13:45:12 and on: a frame for each, about none between.
  const int drawn = FramesDrawnIn(h, 5);
  EXPECT_GE(drawn, 5);
  EXPECT_LE(drawn, 7);
}

TEST(DrawOnDemandLoop, AFrameDrawsForAChangeResizeOrLoadAndNotOtherwise) {
  auto h = PlayHarness::Playing(TwoClues());
  ASSERT_GE(SecondsUntilStill(*h), 0);
  engine::Runtime& rt = h->runtime();
  const auto frame = [&] {
    rt.Frame(kStep);
    return rt.lastFrameDrawn();
  };
  EXPECT_FALSE(frame());
  engine::ChangeStamp::Bump();
  EXPECT_TRUE(frame());
  EXPECT_FALSE(frame());
  rt.ResizeWindow(700, 900);
  EXPECT_TRUE(frame());
  EXPECT_FALSE(frame());
  rt.ForgetPicture();
  EXPECT_TRUE(frame());
  rt.SetAlwaysDraw(true);
  EXPECT_TRUE(frame());
  EXPECT_TRUE(frame());
  rt.SetAlwaysDraw(false);
  EXPECT_FALSE(frame());
  rt.SetDrawing(false);  // frames nobody watches still decide, and draw nothing
  EXPECT_FALSE(frame());
  engine::ChangeStamp::Bump();
  EXPECT_TRUE(frame());
  EXPECT_FALSE(frame());
  rt.SetDrawing(true);  // what was decided meanwhile was never drawn
  EXPECT_TRUE(frame());
  const int loads = rt.scene().loadCount();
  rt.scene().LoadScene(rt.scene().activeSceneIndex());
  EXPECT_TRUE(frame());
  EXPECT_EQ(rt.scene().loadCount(), loads + 1);
}

}  // namespace
}  // namespace play
