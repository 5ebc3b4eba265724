// The leaderboard's rules as pure functions: rank ranges, medals and colours by rank, the name and
// flag pickers, the waiting time, the climb's pacing and the saved standings records.
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "engine/core/random.hpp"
#include "game/leaderboard/climb_pacing.hpp"
#include "game/leaderboard/flag_pool.hpp"
#include "game/leaderboard/leaderboard_animation_data.hpp"
#include "game/leaderboard/leaderboard_data.hpp"
#include "game/leaderboard/pseudo_pool.hpp"
#include "game/leaderboard/saved_slot_record.hpp"
#include "tests/support/log_capture.hpp"

namespace game {
namespace {

// A sprite with nothing set but its name, which is all that the lookups below compare.
Picture Named(const std::string& name) {
  auto s = std::make_shared<engine::ui::Sprite>();
  s->name = name;
  return s;
}

// The lower bound is excluded and the upper included, so neighbouring ranges can share a bound
// without overlapping: with {0, 3} and {3, 10}, rank 3 belongs to the first and rank 4 to the
// second.
TEST(RankRange, HoldsRanksAboveItsLowerAndUpToItsUpperBound) {
  const RankRange r{0, 3};
  for (const auto& [rank, in] : std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {3, true}, {4, false}})
    EXPECT_EQ(r.Holds(rank), in) << rank;
  EXPECT_TRUE(AnyHolds({{0, 3}, {3, 10}}, 4));
  EXPECT_FALSE(AnyHolds({}, 1));
}

TEST(LeaderboardData, TheFirstMatchingMedalAndColourEntryWins) {
  LeaderboardData data;
  // The ranges overlap on purpose: rank 2 lies in both and takes Gold, the earlier entry, while 7
  // lies only in the second. Swapping the entries would hide Gold altogether.
  data.leaderboardMedalDatas = {{{{0, 3}}, Named("Gold")}, {{{0, 10}}, Named("Silver")}};
  EXPECT_EQ(PictureName(data.GetMedalByRank(2)), "Gold");
  EXPECT_EQ(PictureName(data.GetMedalByRank(7)), "Silver");
  EXPECT_EQ(data.GetMedalByRank(11), nullptr);

  const engine::Color a{1, 0, 0, 1}, b{0, 1, 0, 1}, pa{0, 0, 1, 1}, pb{1, 1, 0, 1};
  LeaderboardRankData rank;
  // After the ranges, each entry lists background and rank background, first for ordinary rows and
  // then for the player's row; the bool argument picks the pair.
  rank.colorDatas = {{{{0, 5}}, a, b, pa, pb}, {{{0, 10}}, b, a, pb, pa}};
  EXPECT_EQ(rank.GetBackgroundColorsByRank(4, false).backgroundColor, a);
  EXPECT_EQ(rank.GetBackgroundColorsByRank(4, false).rankBackgroundColor, b);
  EXPECT_EQ(rank.GetBackgroundColorsByRank(4, true).backgroundColor, pa);
  EXPECT_EQ(rank.GetBackgroundColorsByRank(4, true).rankBackgroundColor, pb);
  EXPECT_EQ(rank.GetBackgroundColorsByRank(8, false).backgroundColor, b);
  // A rank outside every range gives fully transparent colours, not those of the nearest entry.
  const LeaderboardBackgroundColors none = rank.GetBackgroundColorsByRank(11, true);
  EXPECT_EQ(none.backgroundColor, (engine::Color{0, 0, 0, 0}));
  EXPECT_EQ(none.rankBackgroundColor, (engine::Color{0, 0, 0, 0}));
}

TEST(PseudoPool, PicksOnlyNamesStrictlyWithinTheBoundsAndWarnsWhenNoneFits) {
  testsupport::LogCapture log;
  PseudoPool pool{{"Al", "Bea", "Cato", "Dmitri7", "Elisabet"}};
  // A fixed seed makes the forty draws the same on each run. "Al" and "Elisabet" have exactly 2
  // and 8 characters, so they would slip in if either bound were inclusive.
  engine::GlobalRandom().Seed(7);
  for (int i = 0; i < 40; ++i) {
    const std::string n = pool.GetRandomString(2, 8);  // 3 to 7 characters
    EXPECT_TRUE(n == "Bea" || n == "Cato" || n == "Dmitri7") << n;
  }
  // A maximum of -1 means no upper limit. The minimum stays strict, so 1 asks for at least two
  // characters, which each name in this pool has.
  EXPECT_EQ(RandomizePseudo::GetRandomPseudo(&pool, 1, -1).size() >= 2, true);
  EXPECT_TRUE(log.warnings().empty());

  const PseudoPool letters{{"A", "B", "C"}};
  EXPECT_EQ(RandomizePseudo::GetRandomPseudo(&letters, 1, -1), "");
  ASSERT_EQ(log.warnings().size(), 1u);
  EXPECT_EQ(log.warnings().back(), "No string selection found with min:1 max:-1 return empty");

  // A copy of the generator's state, taken before the refused call. If that call had drawn a
  // number, the next values of the copy and of the global generator would differ.
  const auto before = engine::GlobalRandom();
  EXPECT_EQ(pool.GetRandomString(5, 3), "");
  EXPECT_EQ(log.warnings().back(), "Error string size asked with min:5 max:3 return empty");
  EXPECT_EQ(engine::GlobalRandom().NextU32(), engine::Random(before).NextU32()) << "no draw was made";

  const PseudoPool empty;
  EXPECT_EQ(RandomizePseudo::GetRandomPseudo(nullptr, 1, -1), "");
  EXPECT_EQ(RandomizePseudo::GetRandomPseudo(&empty, 1, -1), "");
  EXPECT_EQ(log.warnings().size(), 2u) << "no pool, or no names, is quiet";
  // The text is five characters in nine bytes of UTF-8: four characters count one unit each and
  // the last counts two, hence 6.
  EXPECT_EQ(Utf16Length("N\xC3\xB6va\xF0\x9F\x8C\x9F"), 6) << "a character beyond the basic plane counts two";
}

// A null pool and an empty one both give a null sprite, so a caller must be ready for a row
// without a flag.
TEST(FlagPool, PicksAFlagOrNone) {
  FlagPool pool{{Named("a"), Named("b")}};
  for (int i = 0; i < 10; ++i) EXPECT_NE(RandomizeFlag::GetRandomFlagSprite(&pool), nullptr);
  const FlagPool empty;
  EXPECT_EQ(RandomizeFlag::GetRandomFlagSprite(&empty), nullptr);
  EXPECT_EQ(RandomizeFlag::GetRandomFlagSprite(nullptr), nullptr);
}

TEST(LeaderboardAnimationData, WaitingTimeRoundsToTheNearestMillisecondTiesToEven) {
  // The last two values are exact halves in milliseconds: 2.5 goes down to 2 and 3.5 up to 4.
  // Rounding halves up would give 3 for the first.
  for (const auto& [seconds, ms] : std::vector<std::pair<float, int>>{{2.5f, 2500}, {0.0025f, 2}, {0.0035f, 4}}) {
    LeaderboardAnimationData d;
    d.waitingTime = seconds;
    EXPECT_EQ(d.WaitingTimeInMilliSeconds(), ms) << seconds;
  }
  const LeaderboardAnimationData defaults;
  EXPECT_FLOAT_EQ(defaults.duration, 4);
  EXPECT_FLOAT_EQ(defaults.playerUpScaleFactor, 1.1f);
}

TEST(ClimbPacing, PlannedStepsGrowAndTheScoreCountsWithOutQuad) {
  const double planned[] = {0.494, 0.578, 0.702, 0.904, 1.322};
  float elapsed = 0;
  for (int i = 0; i < 5; ++i) {
    // Each step is planned from the time already spent, so the calls must run in order with the
    // running sum. The five durations then fill the whole 4 seconds, the last step being the
    // longest.
    const float d = PlannedStepDuration(4, elapsed, 5, i);
    EXPECT_NEAR(d, planned[i], 0.0015) << i;
    elapsed += d;
  }
  EXPECT_NEAR(elapsed, 4, 1e-4);
  const auto ease = CalculationEasing::GetEasingFunction(CalculationEasing::Ease::EaseOutQuad);
  std::vector<int> shown;
  for (int i = 0; i < 5; ++i) shown.push_back(ClimbScoreAt(ease, 0, 10, i, 5));
  // The progress is i / 5 and out-quad is 1 - (1 - t)^2, so a climb from 0 to 10 gives 0, 3.6,
  // 6.4, 8.4 and 9.6, rounded to whole points. The last step shows 10 although its progress is
  // only 0.8.
  EXPECT_EQ(shown, (std::vector<int>{0, 4, 6, 8, 10}));
}

TEST(SavedSlotRecord, RoundTripsAndRefusesWhatDoesNotFit) {
  EXPECT_EQ(FormatSavedSlot("37", 12, "Nova", "245"), "37/12/Nova/245");
  // The second argument is the number of flags, so an index must lie from 0 to one below it: 12
  // fits 20, while the bad records include 20 and -1.
  const auto ok = ParseSavedSlot("37/12/Nova/245", 20);
  ASSERT_TRUE(std::holds_alternative<SavedSlotRecord>(ok));
  EXPECT_EQ(std::get<SavedSlotRecord>(ok).rank, 37);
  EXPECT_EQ(std::get<SavedSlotRecord>(ok).flagIndex, 12);
  EXPECT_EQ(std::get<SavedSlotRecord>(ok).name, "Nova");
  // A name holding "/" gives more pieces: the fourth is the score.
  const auto split = ParseSavedSlot("5/0/A/7/9", 1);
  ASSERT_TRUE(std::holds_alternative<SavedSlotRecord>(split));
  EXPECT_EQ(std::get<SavedSlotRecord>(split).score, "7");
  // A refused record comes back as the string alternative instead of an exception. The list covers
  // too few pieces, text where a number belongs, a flag index out of range, a rank too large for
  // an int, and empty input.
  for (const char* bad : {"37/12/Nova", "x/1/N/2", "3/1/N/many", "3/20/N/2", "3/-1/N/2", "99999999999/1/N/2", ""})
    EXPECT_TRUE(std::holds_alternative<std::string>(ParseSavedSlot(bad, 20))) << bad;
}

}  // namespace
}  // namespace game
