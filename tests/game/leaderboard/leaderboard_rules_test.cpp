// The leaderboard's rules as pure functions: rank ranges, medals and colours by rank, the name and
// flag pickers, the waiting time, the climb's pacing and the saved standings records.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <variant>

#include "engine/core/random.hpp"
#include "game/leaderboard/calculation_easing.hpp"
#include "game/leaderboard/flag_pool.hpp"
#include "game/leaderboard/leaderboard_data.hpp"
#include "game/leaderboard/rules/climb_column.hpp"
#include "game/leaderboard/rules/climb_pacing.hpp"
#include "game/leaderboard/rules/leaderboard_animation_data.hpp"
#include "game/leaderboard/rules/leaderboard_numbers.hpp"
#include "game/leaderboard/rules/player_name_rule.hpp"
#include "game/leaderboard/rules/pseudo_pool.hpp"
#include "game/leaderboard/rules/saved_slot_record.hpp"
#include "game/leaderboard/rules/standings_order.hpp"
#include "tests/support/log_capture.hpp"

namespace game {
namespace {

// A sprite with nothing but a name set, which is enough here because the rules hand pictures on
// and the tests compare only names or null.
Picture Named(const std::string& name) {
  auto s = std::make_shared<engine::ui::Sprite>();
  s->name = name;
  return s;
}

TEST(ClimbColumn, RowsStandOneByOneAndNearTheTopRankOneHeadsThePanel) {
  struct Case {
    const char* what;
    // Ranks of the rival rows in the order they are passed in, which need not be sorted.
    std::vector<int> ranks;
    // The rank the player holds at this moment of the climb. A rival with the same rank is the one
    // passing beneath, and shares the player's slot.
    int standing;
    bool scrolling;
    // Expected slots, matched by position to ranks: in the last case 5, 1, 7, 2 give 2, 0, 4, 1.
    // Slot 0 is the top of the panel and -1 is one row above it.
    std::vector<int> slots;
    // Slot 4 is the player's usual place, but it rises when too few rivals are left above: with
    // only rank 2 above rank 3, the player stands in slot 1.
    int player;
  } cases[] = {
      {"far below, before the climb", {96, 97, 98, 99, 101, 102}, 100, false, {0, 1, 2, 3, 5, 6}, 4},
      {"far below, one passing beneath", {96, 97, 98, 99, 101}, 99, true, {1, 2, 3, 4, 5}, 4},
      {"rows above out of sight", {90, 91, 92, 93, 94, 96}, 95, false, {-1, 0, 1, 2, 3, 5}, 4},
      {"rank 1 in the column: the player's row rises", {1, 2, 3, 4, 5, 7}, 4, true, {0, 1, 2, 3, 4, 5}, 3},
      {"no rival above", {3, 4, 5}, 2, true, {1, 2, 3}, 0},
      {"nothing scrolls in any more", {2, 4, 5}, 3, false, {0, 2, 3}, 1},
      {"in any order", {5, 1, 7, 2}, 6, false, {2, 0, 4, 1}, 3},
  };
  for (const Case& c : cases) {
    // Slots follow the order of the rows, not the distance between ranks. With the player at 99 in
    // slot 4, rank 101 takes slot 5 although it is two ranks away.
    const ClimbColumn column = PlaceClimbRows(c.ranks, c.standing, 4, c.scrolling);
    EXPECT_EQ(column.rivals, c.slots) << c.what;
    EXPECT_EQ(column.player, c.player) << c.what;
  }
}

TEST(RankRange, HoldsRanksAboveItsLowerAndUpToItsUpperBound) {
  // The lower bound is excluded and the upper included, so {0, 3} holds 1, 2 and 3. Neighbouring
  // ranges such as {0, 3} and {3, 10} therefore meet without sharing a rank.
  const RankRange r{0, 3};
  for (const auto& [rank, in] : std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {3, true}, {4, false}})
    EXPECT_EQ(r.Holds(rank), in) << rank;
  EXPECT_TRUE(AnyHolds({{0, 3}, {3, 10}}, 4));
  EXPECT_FALSE(AnyHolds({}, 1));
}

TEST(LeaderboardData, TheFirstMatchingMedalAndColourEntryWins) {
  LeaderboardData data;
  // The ranges overlap on purpose: rank 2 lies in both and takes the first entry, 7 lies only in
  // the second, and 11 lies in neither and gives null.
  data.leaderboardMedalDatas = {{{{0, 3}}, Named("Gold")}, {{{0, 10}}, Named("Silver")}};
  EXPECT_EQ(PictureName(data.GetMedalByRank(2)), "Gold");
  EXPECT_EQ(PictureName(data.GetMedalByRank(7)), "Silver");
  EXPECT_EQ(data.GetMedalByRank(11), nullptr);

  const engine::Color a{1, 0, 0, 1}, b{0, 1, 0, 1}, pa{0, 0, 1, 1}, pb{1, 1, 0, 1};
  LeaderboardRankData rank;
  // The four colours are the background and rank background of an ordinary row, then the same pair
  // for the player's row. The flag passed to the getter chooses the pair.
  rank.colorDatas = {{{{0, 5}}, a, b, pa, pb}, {{{0, 10}}, b, a, pb, pa}};
  EXPECT_EQ(rank.GetBackgroundColorsByRank(4, false).backgroundColor, a);
  EXPECT_EQ(rank.GetBackgroundColorsByRank(4, false).rankBackgroundColor, b);
  EXPECT_EQ(rank.GetBackgroundColorsByRank(4, true).backgroundColor, pa);
  EXPECT_EQ(rank.GetBackgroundColorsByRank(4, true).rankBackgroundColor, pb);
  EXPECT_EQ(rank.GetBackgroundColorsByRank(8, false).backgroundColor, b);
  // A rank outside all ranges gives zero in every channel, alpha included, instead of failing.
  const LeaderboardBackgroundColors none = rank.GetBackgroundColorsByRank(11, true);
  EXPECT_EQ(none.backgroundColor, (engine::Color{0, 0, 0, 0}));
  EXPECT_EQ(none.rankBackgroundColor, (engine::Color{0, 0, 0, 0}));
}

TEST(PseudoPool, PicksOnlyNamesStrictlyWithinTheBoundsAndWarnsWhenNoneFits) {
  testsupport::LogCapture log;
  // The lengths are 2, 3, 4, 7 and 8, so the outer two sit exactly on the bounds asked for below
  // and have to be left out.
  PseudoPool pool{{"Al", "Bea", "Cato", "Dmitri7", "Elisabet"}};
  // A fixed seed makes the forty picks the same on each run.
  engine::GlobalRandom().Seed(7);
  for (int i = 0; i < 40; ++i) {
    const std::string n = pool.GetRandomString(2, 8);  // 3 to 7 characters
    EXPECT_TRUE(n == "Bea" || n == "Cato" || n == "Dmitri7") << n;
  }
  // A maximum of -1 means no upper limit. All five names are longer than 1, so any of them may
  // come back, but never the empty string.
  EXPECT_EQ(RandomizePseudo::GetRandomPseudo(&pool, 1, -1).size() >= 2, true);
  EXPECT_TRUE(log.warnings().empty());

  // Length 1 is not strictly above a minimum of 1, so no name fits: the result is empty and a
  // warning is logged.
  const PseudoPool letters{{"A", "B", "C"}};
  EXPECT_EQ(RandomizePseudo::GetRandomPseudo(&letters, 1, -1), "");
  ASSERT_EQ(log.warnings().size(), 1u);
  EXPECT_EQ(log.warnings().back(), "No string selection found with min:1 max:-1 return empty");

  // Copies the generator's state. The next number of the copy then equals that of the global one
  // only if the refused call between them drew nothing.
  const auto before = engine::GlobalRandom();
  EXPECT_EQ(pool.GetRandomString(5, 3), "");
  EXPECT_EQ(log.warnings().back(), "Error string size asked with min:5 max:3 return empty");
  EXPECT_EQ(engine::GlobalRandom().NextU32(), engine::Random(before).NextU32()) << "no draw was made";

  // Names that can never be drawn are left out once; a pick then costs one draw, not the list.
  PseudoPool letters2{std::vector<std::string>(200000, "x")};
  letters2._strings.push_back("Al");
  EXPECT_EQ(letters2.DropNamesShorterThan(2), 200000u);
  EXPECT_EQ(letters2._strings, (std::vector<std::string>{"Al"}));
  // The same comparison, with the copy moved on by one number. It would fail if a pick drew once
  // per name or tried again.
  const auto beforeOne = engine::GlobalRandom();
  EXPECT_EQ(RandomizePseudo::GetRandomPseudo(&letters2, 1, -1), "Al");
  engine::Random oneDraw(beforeOne);
  oneDraw.NextU32();
  EXPECT_EQ(engine::GlobalRandom().NextU32(), oneDraw.NextU32()) << "one draw";

  const PseudoPool empty;
  EXPECT_EQ(RandomizePseudo::GetRandomPseudo(nullptr, 1, -1), "");
  EXPECT_EQ(RandomizePseudo::GetRandomPseudo(&empty, 1, -1), "");
  // The two are from the one-letter pool and the reversed bounds, as the capture has run since the
  // start of the test.
  EXPECT_EQ(log.warnings().size(), 2u) << "no pool, or no names, is quiet";
  // Four characters of one unit each and one of two make 6, although the string holds nine bytes.
  EXPECT_EQ(Utf16Length("N\xC3\xB6va\xF0\x9F\x8C\x9F"), 6) << "a character beyond the basic plane counts two";
}

TEST(FlagPool, PicksAFlagOrNone) {
  FlagPool pool{{Named("a"), Named("b")}};
  for (int i = 0; i < 10; ++i) EXPECT_NE(RandomizeFlag::GetRandomFlagSprite(&pool), nullptr);
  const FlagPool empty;
  // An empty pool has nothing to index, so it gives null just as a missing pool does. Callers have
  // to be ready for a row without a flag.
  EXPECT_EQ(RandomizeFlag::GetRandomFlagSprite(&empty), nullptr);
  EXPECT_EQ(RandomizeFlag::GetRandomFlagSprite(nullptr), nullptr);
}

TEST(LeaderboardAnimationData, WaitingTimeRoundsToTheNearestMillisecondTiesToEven) {
  // The last two values fall on ties: 2.5 ms goes down to 2 and 3.5 ms up to 4. Rounding halves
  // upwards would give 3 for the first.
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
  // Seconds per step for five steps that share a total of 4. The tolerance covers the rounding of
  // these figures to three decimals.
  const double planned[] = {0.494, 0.578, 0.702, 0.904, 1.322};
  float elapsed = 0;
  for (int i = 0; i < 5; ++i) {
    // Each duration is worked out from the time already used, so the steps have to be asked for in
    // order with the running sum. That is also how the sum ends on the full 4 seconds.
    const float d = PlannedStepDuration(4, elapsed, 5, i);
    EXPECT_NEAR(d, planned[i], 0.0015) << i;
    elapsed += d;
  }
  EXPECT_NEAR(elapsed, 4, 1e-4);
  const auto ease = CalculationEasing::GetEasingFunction(CalculationEasing::Ease::EaseOutQuad);
  std::vector<int> shown;
  // The eased share is 1 - (1 - i/5)², which gives 0, 3.6, 6.4, 8.4 and 9.6 out of 10, then
  // rounded to the nearest whole. The last step before the end thus already shows 10.
  for (int i = 0; i < 5; ++i) shown.push_back(ClimbScoreAt(ease, 0, 10, i, 5));
  EXPECT_EQ(shown, (std::vector<int>{0, 4, 6, 8, 10}));
}

TEST(SavedSlotRecord, RoundTripsAndRefusesWhatDoesNotFit) {
  EXPECT_EQ(FormatSavedSlot("37", 12, "Nova", "245"), "37/12/Nova/245");
  // The second argument is the number of flags, so indices 0 to 19 are accepted. Below, 20 and -1
  // are refused.
  const auto ok = ParseSavedSlot("37/12/Nova/245", 20);
  // The result holds either the record or a string, and the string marks a refusal. Asserting the
  // alternative first keeps std::get from throwing.
  ASSERT_TRUE(std::holds_alternative<SavedSlotRecord>(ok));
  EXPECT_EQ(std::get<SavedSlotRecord>(ok).rank, 37);
  EXPECT_EQ(std::get<SavedSlotRecord>(ok).flagIndex, 12);
  EXPECT_EQ(std::get<SavedSlotRecord>(ok).name, "Nova");
  // A name holding "/" gives more pieces: the fourth is the score.
  const auto split = ParseSavedSlot("5/0/A/7/9", 1);
  // The pieces are 5, 0, A, 7 and 9: the name is cut at its slash, 7 is taken as the score and 9
  // is ignored.
  ASSERT_TRUE(std::holds_alternative<SavedSlotRecord>(split));
  EXPECT_EQ(std::get<SavedSlotRecord>(split).score, "7");
  // In order: a missing piece, a rank and a score that are no numbers, a flag index past each end,
  // a rank too large for an int, and an empty record.
  for (const char* bad : {"37/12/Nova", "x/1/N/2", "3/1/N/many", "3/20/N/2", "3/-1/N/2", "99999999999/1/N/2", ""})
    EXPECT_TRUE(std::holds_alternative<std::string>(ParseSavedSlot(bad, 20))) << bad;
  // Read back as it is shown: the score in plain decimal, a name no longer than a typed one.
  const auto plus = ParseSavedSlot("3/0/" + std::string(200000, 'N') + "/+5", 1);
  ASSERT_TRUE(std::holds_alternative<SavedSlotRecord>(plus));
  EXPECT_EQ(std::get<SavedSlotRecord>(plus).score, "5");
  EXPECT_EQ(std::get<SavedSlotRecord>(plus).name, std::string(kMaxSavedNameLength, 'N'));
  // The star needs two units and only one is left after "ab", so the result is shorter than the
  // limit.
  EXPECT_EQ(CutToUtf16Length("ab\xF0\x9F\x8C\x9F", 3), "ab") << "a pair is never cut in two";
}

TEST(StandingsOrder, RanksRunOneByOneAroundThePlayerAndScoresNeverRiseDownwards) {
  struct Case {
    const char* what;
    // The saved rows as read, possibly unsorted, with duplicates or with ranks outside the valid
    // range.
    std::vector<RivalStanding> rivals;
    int rank, score;
    // order holds indices into rivals, sorted by saved rank with ties kept in their given order.
    // ranks and scores are the corrected values in that new order.
    std::vector<int> order, ranks, scores;
    // The number of rivals above the player, which is also the player's index on the page. A rival
    // saved with the player's own rank goes below.
    int above;
  } cases[] = {
      {"in order already", {{4, 30}, {5, 25}, {7, 10}, {8, 2}}, 6, 20, {0, 1, 2, 3}, {4, 5, 7, 8}, {30, 25, 10, 2}, 2},
      {"duplicates, and rows saved before the player's rank",
       {{1, 9}, {2, 8}, {2, 7}, {3, 5}},
       2,
       6,
       {0, 1, 2, 3},
       {1, 3, 4, 5},
       {9, 6, 6, 5},
       1},
      {"at the top the player heads the page", {{3, 5}, {1, 50}, {2, 40}}, 1, 60, {1, 2, 0}, {2, 3, 4}, {50, 40, 5}, 0},
      {"ranks 0, -7 and the int limit; scores past both ends",
       {{0, 5}, {-7, 3}, {INT_MAX, 900}, {9, INT_MIN}},
       6,
       50,
       {1, 0, 3, 2},
       {4, 5, 7, 8},
       {50, 50, 0, 0},
       2},
  };
  for (const Case& c : cases) {
    // Ranks are dealt out again around the player's, and scores are limited from both sides. In
    // the second case the player has rank 2 and score 6, so the rows below get ranks 3, 4, 5 and
    // their scores 8 and 7 drop to 6. In the last case the rows above rise to the player's 50,
    // INT_MIN becomes 0, and the 900 beneath it is held to that 0.
    const StandingsOrder o = ArrangeStandings(c.rivals, c.rank, c.score);
    std::vector<int> ranks, scores;
    for (const RivalStanding& r : o.rows) {
      ranks.push_back(r.rank);
      scores.push_back(r.score);
    }
    EXPECT_EQ(o.order, c.order) << c.what;
    EXPECT_EQ(ranks, c.ranks) << c.what;
    EXPECT_EQ(scores, c.scores) << c.what;
    EXPECT_EQ(o.playerIndex, c.above) << c.what;
  }
}

TEST(LeaderboardNumbers, ScoresAndClimbsStayInsideTheirRanges) {
  // A step adds 10 and stops at the maximum, even from a score already past it. A negative score
  // counts as 0, so -50 leads to 10 and not to -40.
  for (const auto& [score, next] : std::vector<std::pair<int, int>>{{0, 10},
                                                                    {230, 240},
                                                                    {INT_MAX, kMaxLeaderboardScore},
                                                                    {kMaxLeaderboardScore - 3, kMaxLeaderboardScore},
                                                                    {-50, 10}})
    EXPECT_EQ(NextPlayerScore(score), next) << score;

  struct Case {
    // newRank is rank minus step but never better than 1, and scrolled is the distance really
    // covered: from 3 by 7 the player reaches 1 after two rows.
    int rank, step, newRank, scrolled;
  } climbs[] = {
      {100, 5, 95, 5},
      {3, 7, 1, 2},
      {1, 5, 1, 0},
      {50, 0, 50, 0},
      {100, 100000000, 1, 99},
      {INT_MAX, INT_MAX, 1, kMaxClimbScrollSteps},
      {kMaxLeaderboardRank, 100000000, kMaxLeaderboardRank - 100000000, kMaxClimbScrollSteps},
      {INT_MIN, 3, 1, 0},
  };
  for (const Case& c : climbs) {
    // The cap on scrolled rows leaves the new rank alone, so a very long climb still ends at its
    // true rank after a limited number of steps. Ranks below 1 are treated as 1 and do not move.
    const ClimbPlan plan = PlanClimb(c.rank, c.step);
    EXPECT_EQ(plan.newRank, c.newRank) << c.rank << " by " << c.step;
    EXPECT_EQ(plan.scrollSteps, c.scrolled) << c.rank << " by " << c.step;
  }

  testsupport::LogCapture log;
  EXPECT_EQ(HeldInside(INT_MAX, 1, kMaxLeaderboardRank, "playerStartRank"), kMaxLeaderboardRank);
  EXPECT_EQ(HeldInside(12, 1, kMaxLeaderboardRank, "playerStartRank"), 12);
  // Only the first call changed its value, so 12 passing through unchanged must not have logged
  // anything.
  ASSERT_EQ(log.warnings().size(), 1u);
  EXPECT_NE(log.warnings()[0].find("playerStartRank 2147483647"), std::string::npos) << log.warnings()[0];
}

TEST(ClimbPacing, ScoresAtTheEndsOfAnIntCountWithoutOverflow) {
  const auto ease = CalculationEasing::GetEasingFunction(CalculationEasing::Ease::EaseOutQuad);
  // The distance between these ends does not fit in an int, so it cannot be taken by plain int
  // subtraction. Both ends are held to two thousand million either way, which is why the first and
  // last steps show those values and not the int limits.
  EXPECT_EQ(ClimbScoreAt(ease, INT_MIN, INT_MAX, 0, 5), -2000000000);
  EXPECT_EQ(ClimbScoreAt(ease, INT_MIN, INT_MAX, 5, 5), 2000000000);
  // Both ends lie past the upper limit here, so every step between them shows the same held score.
  EXPECT_EQ(ClimbScoreAt(ease, INT_MAX - 10, INT_MAX, 3, 5), 2000000000);
}

TEST(PlayerNameRule, EmptyAndBlankOnlyNamesAreRefused) {
  struct Case {
    // Raw UTF-8 bytes, since several of the blanks lie outside ASCII and a check for plain spaces
    // alone would let them through.
    std::string name;
    bool accepted;
  } cases[] = {
      {"", false},
      {" ", false},
      {"   ", false},
      {"\t\n", false},
      {"\xC2\xA0", false},                   // no-break space
      {"\xE3\x80\x80\xE3\x80\x80", false},   // ideographic space
      {" \xE2\x80\x8B\xE2\x80\xAF", false},  // zero-width and narrow no-break spaces
      {"Nova", true},
      {" Nova ", true},
      {"\xE3\x80\x80\xE6\x98\x9F", true},  // a blank, then a star
      {"\xC2", true},                      // a byte that is no character shows as one
  };
  // One character that is not blank is enough: " Nova " passes with its spaces, while a name made
  // of blanks alone is refused however long it is.
  for (const Case& c : cases) EXPECT_EQ(IsAcceptedPlayerName(c.name), c.accepted) << "'" << c.name << "'";
}

}  // namespace
}  // namespace game
