// The row, the animated climb and the standings in a scene of their own, driven frame by frame.
#include "game/scenes/screens/leaderboard_climb.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <variant>

#include "engine/core/active_scene.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/standalone_services.hpp"
#include "engine/render/text_rasterizer.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/store/resource_folder.hpp"
#include "engine/time/task.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/leaderboard/leaderboard.hpp"
#include "game/leaderboard/leaderboard_layout_view.hpp"
#include "game/leaderboard/rules/leaderboard_numbers.hpp"
#include "game/leaderboard/rules/saved_slot_record.hpp"
#include "game/leaderboard/static_leaderboard_controller.hpp"
#include "game/scenes/content/leaderboard_content.hpp"
#include "game/scenes/screens/leaderboard_standings.hpp"
#include "game/scenes/templates/leaderboard_templates.hpp"
#include "tests/support/log_capture.hpp"

namespace game {
namespace {

using engine::Vec2;

// The sprite has a name and no pixels. The name is what matters to these tests: the medal's label
// shows it, and a flag is looked up by it when a row is saved.
Picture Named(const std::string& name) {
  auto s = std::make_shared<engine::ui::Sprite>();
  s->name = name;
  return s;
}

/// Ten rows, the player's at index 4, every win gaining exactly `step` ranks.
std::shared_ptr<LeaderboardContent> Content(int step, int startRank = 100) {
  auto c = std::make_shared<LeaderboardContent>();
  auto rank = std::make_shared<LeaderboardRankData>();
  rank->playerStartRank = startRank;
  rank->minRankStep = step;
  // The upper bound of the step is exclusive, so step to step + 1 can give nothing but step. For
  // INT_MAX the addition would overflow, so both bounds are then the same.
  rank->maxRankStep = step < INT_MAX ? step + 1 : step;
  rank->colorDatas = {
      {{{0, 1000}}, {0.2f, 0.2f, 0.3f, 1}, {0.5f, 0.4f, 0.3f, 1}, {0.3f, 0.3f, 0.6f, 1}, {1, 0.5f, 0.3f, 1}}};
  auto data = std::make_shared<LeaderboardData>();
  // The ten rows are nine rivals and the player, which is why the saved records are later read for
  // nine rivals.
  data->slotCount = 10;
  data->playerSlotIndex = 4;
  data->margin = 12;
  data->LeaderboardRankData = rank;
  data->leaderboardMedalDatas = {{{{0, 10}}, Named("Gold")}, {{{10, 150}}, Named("Bronze")}};
  auto names = std::make_shared<PseudoPool>();
  names->_strings = {"Nova", "Kestrel", "Mira", "Orin", "Pax", "Juno"};
  auto flags = std::make_shared<FlagPool>();
  flags->flags = {Named("f0"), Named("f1"), Named("f2")};
  c->data = data;
  c->rankData = rank;
  c->pseudoPool = names;
  c->flagPool = flags;
  for (const char* b : {"Bronze", "Silver", "Gold", "Platinium", "Master"}) c->backgrounds.push_back(Named(b));
  c->playerFlag = flags->flags.front();
  return c;
}

// Sets up stored values, then a small scene with the standings on a hidden page and the climb on a
// success screen. Tests call Win, then advance frames with Frame or RunClimb, and read the view,
// the standings and the stored values.
class LeaderboardScene : public ::testing::Test {
 protected:
  explicit LeaderboardScene(int step = 5, std::vector<std::pair<std::string, int>> ints = {},
                            const std::vector<engine::PrefEntry>& carried = {}, int startRank = 100) {
    // Values go in before the scene is built, because its components read them when they start.
    // Visiting the variant picks the Put overload of the stored type, so a number stored as text
    // stays text. The ints follow and win over a carried value with the same key.
    for (const engine::PrefEntry& e : carried) std::visit([&](const auto& v) { Put(e.key, v); }, e.value);
    for (const auto& [k, v] : ints) prefs->SetInt(k, v);
    // A fixed seed makes the drawn rivals and names the same in each run.
    engine::GlobalRandom().Seed(11);
    engine::SetActiveScene(&scene);
    content = Content(step, startRank);
    // Built as the game builds its scene: the hooks run once the whole tree exists.
    scene.Instantiate([this](engine::Scene& s) -> engine::GameObject& {
      engine::GameObject& root = s.CreateObject("Canvas");
      root.AddComponent<engine::ui::RectTransform>();
      root.AddComponent<engine::ui::Canvas>();
      // The page hidden, as a menu page is while play runs.
      engine::GameObject& page = s.CreateObject("LeaderboardPage", &root.transform());
      page.AddComponent<engine::ui::RectTransform>();
      BuildStandings(s, root.transform(), page.transform(), *content);
      page.SetActive(false);
      success = &s.CreateObject("SuccessScreen", &root.transform());
      success->AddComponent<engine::ui::RectTransform>();
      next = &s.CreateObject("NextButton", &success->transform());
      climb = BuildLeaderboardClimb(s, success->transform(), *content, *next);
      success->SetActive(false);
      return root;
    });
    // One frame runs the pending starts, so a test body begins with the standings already filled.
    Frame();
  }

  // The active scene is a global pointer to a member, so it has to be cleared before that member
  // is destroyed.
  ~LeaderboardScene() override { engine::SetActiveScene(nullptr); }

  // Time advances first because everything after it reads the new time. Tasks and tweens run
  // between update and late update, and destroyed objects are removed last, when no step of this
  // frame can still use them.
  void Frame(double dt = 0.02) {
    time.BeginFrame(dt);
    scene.RunPendingStarts();
    scene.RunUpdate();
    tasks.Pump();
    tweens.Advance(time.deltaTime());
    scene.RunLateUpdate();
    scene.FlushDestroys();
  }
  /// Frames until the climb ends; the seconds it took.
  double RunClimb(const std::function<void()>& eachFrame = {}) {
    const double start = time.realtimeSinceStartup();
    // The view is null until the climb has built it, so a missing view counts as still running.
    // The limit of 2000 frames at 0.02 s, 40 s of game time, keeps a climb that never ends from
    // hanging the test; the checks after it then fail.
    for (int i = 0; i < 2000 && (!view() || view()->climbing() || !next->activeSelf()); ++i) {
      Frame();
      if (eachFrame) eachFrame();
    }
    return time.realtimeSinceStartup() - start;
  }
  void Win() {
    // The success screen shows and its entrance runs: the driver adds 10 and starts the climb.
    success->SetActive(true);
    climb->Enter();
  }

  // One overload for each type a stored entry can hold, for use by the visit in the constructor.
  void Put(const std::string& key, std::int32_t v) { prefs->SetInt(key, v); }
  void Put(const std::string& key, float v) { prefs->SetFloat(key, v); }
  void Put(const std::string& key, const std::string& v) { prefs->SetString(key, v); }

  LeaderboardLayoutView* view() const { return scene.FindObjectOfType<LeaderboardLayoutView>(); }
  StaticLeaderboardController& standings() const { return *scene.FindObjectOfType<StaticLeaderboardController>(); }
  /// The view's rows, top first: (rank, is the player).
  std::vector<std::pair<int, bool>> ViewRows() const {
    // The order of m_Slots need not be the order on screen, and the player's row is held apart
    // from it. So the rows are sorted by height, where a greater y is further up.
    std::vector<std::pair<float, std::pair<int, bool>>> rows;
    for (const auto& s : view()->m_Slots) rows.push_back({s->AnchoredPosition().y, {s->Rank(), false}});
    rows.push_back({view()->m_PlayerSlot->AnchoredPosition().y, {view()->m_PlayerSlot->Rank(), true}});
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::pair<int, bool>> out;
    for (const auto& r : rows) out.push_back(r.second);
    return out;
  }

  // Declared first, so it captures messages from the building of the scene too and is destroyed
  // last.
  testsupport::LogCapture log;
  engine::StandaloneServices services;
  engine::Time& time = services.time;
  engine::TaskScheduler& tasks = services.tasks;
  engine::TaskScheduler::CurrentScope scope{tasks};
  engine::TweenManager& tweens = services.tweens;
  engine::ui::UiSystem& ui = services.ui;
  engine::PrefStore* prefs = &services.prefs;
  // The scene uses the services and so comes after them: members are destroyed in reverse order,
  // which ends the scene while the services still exist.
  engine::Scene scene{services.services()};
  std::shared_ptr<LeaderboardContent> content;
  engine::GameObject* success = nullptr;
  engine::GameObject* next = nullptr;
  // Set by the building function inside the constructor and used by Win to start the entrance.
  engine::Ref<Leaderboard> climb;
};

// A stored rank of 100 and a step of 5 give the numbers the tests below name.
class WorkedExample : public LeaderboardScene {
 protected:
  WorkedExample() : LeaderboardScene(5, {{"LeaderboardPlayerRank", 100}}) {}
};

// Follows one win from start to end: the score counting up, its timing, the final rows, the stored
// values, and the standings that take the rows over.
TEST_F(WorkedExample, FivePlacesUpThePlayerStandsAt95UnderRivals90To94) {
  Win();
  Frame();
  EXPECT_FALSE(next->activeSelf()) << "the next button waits for the climb";
  std::vector<std::string> scores;
  std::vector<double> changes;
  int lowest = 1000;
  // The callback notes each new score text with the time it first appeared. Empty text is skipped,
  // as it means the player's row does not exist yet or shows nothing.
  const double took = RunClimb([&] {
    const std::string s = view()->m_PlayerSlot ? view()->m_PlayerSlot->ScoreText() : "";
    if (!s.empty() && (scores.empty() || scores.back() != s)) {
      scores.push_back(s);
      changes.push_back(time.realtimeSinceStartup());
    }
    for (const auto& r : view()->m_Slots) lowest = std::min(lowest, r->Rank());
  });
  EXPECT_TRUE(next->activeSelf());
  // The win's 10 points are shown in four steps after the initial 0.
  EXPECT_EQ(scores, (std::vector<std::string>{"0", "4", "6", "8", "10"}));
  // Each score shows at the start of a step; the steps keep to the plan within a few frames.
  const double planned[] = {0.494, 0.578, 0.702, 0.904};
  // The gap between two changes is the length of one step. The tolerance of 0.07 s is a little
  // over three frames.
  for (std::size_t i = 0; i + 1 < changes.size(); ++i) EXPECT_NEAR(changes[i + 1] - changes[i], planned[i], 0.07) << i;
  // The terms add up to 7.7 s, and 0.4 s of tolerance allows for twenty frames of rounding over
  // the phases.
  EXPECT_NEAR(took, 0.2 + 4 + 0.3 + 0.4 + 0.3 + 2.5, 0.4) << "about 7.7 s with the default timings";

  // Five rivals stand above the player although its slot index is 4, because the topmost row lies
  // above the visible panel.
  const auto rows = ViewRows();
  ASSERT_EQ(rows.size(), 10u);
  const std::vector<std::pair<int, bool>> above(rows.begin(), rows.begin() + 5);
  EXPECT_EQ(above,
            (std::vector<std::pair<int, bool>>{{90, false}, {91, false}, {92, false}, {93, false}, {94, false}}));
  EXPECT_EQ(rows.at(5), (std::pair<int, bool>{95, true}));
  EXPECT_EQ(rows.at(6), (std::pair<int, bool>{96, false}));
  EXPECT_EQ(prefs->GetInt("LeaderboardPlayerRank"), 95);
  EXPECT_EQ(prefs->GetInt("LeaderboardPlayerScore"), 10);
  EXPECT_EQ(prefs->GetInt("PlayerScore"), 10);
  // Checked over all frames, not just at the end: no rival may show a rank above 89 on the way.
  EXPECT_GE(lowest, 89);

  // The standings took the rows over: scores never fall upwards nor rise downwards, and the
  // record of row 0 holds the top row.
  StaticLeaderboardController& st = standings();
  // The player's row is not among the slots, so the table is put together from slots 0 to 4, the
  // player, and the rest. That places the player at index 5.
  std::vector<int> table;
  for (int i = 0; i <= 4; ++i) table.push_back(std::stoi(st.slots.at(static_cast<std::size_t>(i))->ScoreText()));
  table.push_back(std::stoi(st.playerSlot->ScoreText()));
  for (std::size_t i = 5; i < st.slots.size(); ++i) table.push_back(std::stoi(st.slots[i]->ScoreText()));
  EXPECT_EQ(table.at(5), 10);
  for (std::size_t i = 0; i + 1 < table.size(); ++i) EXPECT_GE(table[i], table[i + 1]) << i;
  const LeaderboardPlayerSlot& top = *st.slots.front();
  EXPECT_EQ(top.RankText(), "90");
  // A record is rank, flag index, name and score, joined by "/". The flag is saved as its index in
  // the controller's list, found by the picture's name.
  EXPECT_EQ(prefs->GetString("LeaderBoardSlot0"), "90/" + std::to_string(st.GetIndex(PictureName(top.FlagPicture()))) +
                                                      "/" + top.NameText() + "/" + top.ScoreText());
  EXPECT_EQ(st.playerSlot->RankText(), "95");
  EXPECT_TRUE(log.errors().empty());
}

// With no win yet, the nine rivals are numbered around the player and leave out rank 100, which is
// the player's own: five above, four below.
TEST_F(WorkedExample, AFreshPageNumbersTheRowsAroundTheStartRank) {
  StaticLeaderboardController& st = standings();
  std::vector<std::string> ranks;
  for (const auto& r : st.slots) ranks.push_back(r->RankText());
  EXPECT_EQ(ranks, (std::vector<std::string>{"95", "96", "97", "98", "99", "101", "102", "103", "104"}));
  EXPECT_EQ(st.playerSlot->RankText(), "100");
  // No name is stored, so one is generated; its number repeats because of the fixture's seed.
  EXPECT_EQ(st.playerSlot->NameText(), "Player 33156");
}

// A gain of 3 is smaller than the four rows that stand below the player.
class ShortStep : public LeaderboardScene {
 protected:
  ShortStep() : LeaderboardScene(3, {{"LeaderboardPlayerRank", 100}}) {}
};

// From 100 the player ends at 97, with 98 to 101 below. Rows of the old surroundings and new ones
// meet here, so a wrong offset would show up as a gap or a repeated rank.
TEST_F(ShortStep, AStepShorterThanTheRowsBelowSkipsNoRank) {
  Win();
  RunClimb();
  const auto rows = ViewRows();
  for (std::size_t i = 0; i + 1 < rows.size(); ++i)
    EXPECT_EQ(rows[i + 1].first, rows[i].first + 1) << "rows " << i << " and " << i + 1;
  EXPECT_EQ(view()->m_PlayerSlot->Rank(), 97);
  StaticLeaderboardController& st = standings();
  // Index 5 is the first rival below the player, the player not being in the list.
  EXPECT_EQ(st.slots.at(5)->RankText(), "98");
  EXPECT_EQ(st.slots.back()->RankText(), "101");
}

// A plain subtraction would give 3 - 7 = -4, so this case needs the lower bound of 1.
class NearTheTop : public LeaderboardScene {
 protected:
  NearTheTop() : LeaderboardScene(7, {{"LeaderboardPlayerRank", 3}}) {}
};

// The player's rank stops at 1. The rivals are looked at after each frame, since a rank below 1
// could appear during the scroll and be gone at the end.
TEST_F(NearTheTop, StoredRankThreeWithSevenToGainEndsFirstWithNoRankBelowOne) {
  Win();
  int lowest = 1000;
  RunClimb([&] {
    for (const auto& r : view()->m_Slots) lowest = std::min(lowest, r->Rank());
  });
  EXPECT_EQ(prefs->GetInt("LeaderboardPlayerRank"), 1);
  EXPECT_EQ(view()->m_PlayerSlot->Rank(), 1);
  EXPECT_GE(lowest, 1);
  EXPECT_TRUE(next->activeSelf());
}

// At rank 1 there is no place left to gain.
class AtTheTop : public LeaderboardScene {
 protected:
  AtTheTop() : LeaderboardScene(5, {{"LeaderboardPlayerRank", 1}}) {}
};

// Without a climb the screen waits about 1.5 s before the next button. The win's 10 points must
// still reach both stored scores, otherwise they would drift apart with each win at the top.
TEST_F(AtTheTop, RankOnePausesThenShowsTheNextButtonAndKeepsTheScoresTogether) {
  Win();
  const double took = RunClimb();
  EXPECT_NEAR(took, 1.5, 0.1);
  EXPECT_TRUE(next->activeSelf());
  EXPECT_EQ(prefs->GetInt("LeaderboardPlayerRank"), 1);
  EXPECT_EQ(prefs->GetInt("PlayerScore"), 10) << "the win still counts";
  EXPECT_EQ(prefs->GetInt("LeaderboardPlayerScore"), 10) << "and the board's score with it";
  // The rivals, all below, show scores no higher than the player's.
  const auto rows = ViewRows();
  ASSERT_EQ(rows.front(), (std::pair<int, bool>{1, true}));
  for (const auto& r : view()->m_Slots) EXPECT_LE(std::stoi(r->ScoreText()), 10) << r->Rank();
  // The player's row is not saved as a slot record, so the first record belongs to the rival at
  // rank 2.
  EXPECT_EQ(prefs->GetString("LeaderBoardSlot0").substr(0, 2), "2/");
}

// One row reduced to what the order checks need. The score stays text because it can be empty,
// which is different from 0.
struct Standing {
  int rank;
  std::string score;
  bool player;
};

/// Rows top first by where they stand.
std::vector<Standing> TopFirst(const std::vector<engine::Ref<LeaderboardPlayerSlot>>& rivals,
                               const LeaderboardPlayerSlot& player) {
  // Sorting by height instead of rank is what gives the later check its force: a row standing in
  // the wrong place keeps its wrong place in the result.
  std::vector<std::pair<float, Standing>> rows;
  for (const auto& r : rivals) rows.push_back({r->AnchoredPosition().y, {r->Rank(), r->ScoreText(), false}});
  rows.push_back({player.AnchoredPosition().y, {player.Rank(), player.ScoreText(), true}});
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<Standing> out;
  for (const auto& r : rows) out.push_back(r.second);
  return out;
}

/// What the saved records say, top first: the rivals' records and the player's rank and score.
std::vector<Standing> Saved(const engine::PrefStore& prefs, std::size_t rivals) {
  std::vector<Standing> out;
  // A missing key reads as "-", which is no valid record. Such rows are left out, and one missing
  // between two others shows up as a gap in the ranks.
  for (std::size_t i = 0; i < rivals; ++i) {
    const auto read = ParseSavedSlot(prefs.GetString("LeaderBoardSlot" + std::to_string(i), "-"), 100);
    if (const auto* r = std::get_if<SavedSlotRecord>(&read)) out.push_back({r->rank, r->score, false});
  }
  out.push_back({prefs.GetInt("LeaderboardPlayerRank"), std::to_string(prefs.GetInt("LeaderboardPlayerScore")), true});
  // Records have no position, so they are sorted by rank; gaps and repeated ranks stay visible to
  // the check.
  std::stable_sort(out.begin(), out.end(), [](const Standing& a, const Standing& b) { return a.rank < b.rank; });
  return out;
}

/// Ranks one by one from the top with one player's row among them, and scores (where shown)
/// that never rise downwards; the player's rank and score as given.
void ExpectInOrder(const std::vector<Standing>& rows, int rank, int score, const std::string& what) {
  // Names the scene and stage in each failure below, since many cases share this helper.
  SCOPED_TRACE(what);
  // Stops here on an empty list, because front() below needs at least one row.
  ASSERT_FALSE(rows.empty());
  int players = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) {
      // Exactly one more than the row above rules out both a gap and a repeated rank.
      EXPECT_EQ(rows[i].rank, rows[i - 1].rank + 1) << "row " << i;
    }
    // Empty scores are passed over: std::stoi would throw on them, and a row without a score says
    // nothing about the order.
    if (i > 0 && !rows[i].score.empty() && !rows[i - 1].score.empty()) {
      EXPECT_LE(std::stoi(rows[i].score), std::stoi(rows[i - 1].score)) << "row " << i;
    }
    if (!rows[i].player) continue;
    ++players;
    EXPECT_EQ(rows[i].rank, rank);
    EXPECT_EQ(rows[i].score, std::to_string(score));
  }
  // Catches a player missing from the board as well as one listed twice.
  EXPECT_EQ(players, 1);
  EXPECT_GE(rows.front().rank, 1);
  if (rank == 1) {
    EXPECT_TRUE(rows.front().player) << "at rank 1 the player heads the board";
  }
}

/// Where the climb's rows stand in its panel, top first: the slot in rows from the panel's top
/// (0: the first row it shows), from where the rows are drawn.
std::vector<std::pair<float, Standing>> InThePanel(const LeaderboardLayoutView& view) {
  // The mean of the four world corners is the row's centre, whatever its pivot or anchors are.
  const auto centre = [](const LeaderboardPlayerSlot& row) {
    const auto c = row.gameObject().GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
    return (c[0].y + c[1].y + c[2].y + c[3].y) / 4;
  };
  // The clipped viewport the column scrolls in.
  const engine::Transform& viewport = *view.m_SlotParent->transform().parent()->parent();
  // Starts below any real corner, so the highest corner of the viewport replaces it.
  float top = -1e9f;
  for (const auto& c : viewport.gameObject().GetComponent<engine::ui::RectTransform>()->GetWorldCorners())
    top = std::max(top, c.y);
  const float pitch = view.Pitch();
  // The pitch is the row's height plus this margin, so pitch minus margin, halved, is half a row:
  // the distance from a row's top edge to its centre.
  const float margin = view.m_LeaderboardData->margin;
  // The first row shown stands a margin below the viewport's top.
  const float first = top - margin - (pitch - margin) / 2;
  std::vector<std::pair<float, Standing>> rows;
  const auto add = [&](const LeaderboardPlayerSlot& r, bool player) {
    // Dividing by the pitch turns a height into a slot number: 0 is the first visible row, 1 the
    // one below it, and -1 a row hidden just above the panel.
    rows.push_back({(first - centre(r)) / pitch, Standing{r.Rank(), r.ScoreText(), player}});
  };
  for (const auto& r : view.m_Slots) add(*r, false);
  add(*view.m_PlayerSlot, true);
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return rows;
}

/// One scene of a table: a fresh load with what the last one saved.
struct Load : LeaderboardScene {
  // A stored rank of 0 or less means no rank is set here, so the carried entries or the start rank
  // decide it.
  Load(int step, int storedRank, const std::vector<engine::PrefEntry>& carried, int startRank = 100)
      : LeaderboardScene(step,
                         storedRank > 0
                             ? std::vector<std::pair<std::string, int>>{{"LeaderboardPlayerRank", storedRank}}
                             : std::vector<std::pair<std::string, int>>{},
                         carried, startRank) {}
  // The empty body makes the fixture a concrete class, so a test can create many of them in a
  // loop. The using lines make its protected members usable from outside.
  void TestBody() override {}
  using LeaderboardScene::Frame;
  using LeaderboardScene::log;
  using LeaderboardScene::next;
  using LeaderboardScene::prefs;
  using LeaderboardScene::RunClimb;
  using LeaderboardScene::standings;
  using LeaderboardScene::view;
  using LeaderboardScene::Win;
};

// Nine stored ranks with four steps give 36 scenes, each with one win. Each must end with the same
// order in three places: the climb's rows, the standings and the saved records.
TEST(LeaderboardClimb, FromEveryRankNearTheTopRanksRunOneByOneInTheClimbTheStandingsAndTheSavedRows) {
  // Stored ranks 1 to 8 around the player's row index (4), with steps that stop short of the
  // top, reach it exactly and would pass it; and a rank far below for the rows in between.
  for (const int stored : {1, 2, 3, 4, 5, 6, 7, 8, 500})
    for (const int step : {0, 1, 3, 7}) {
      const std::string what = "from " + std::to_string(stored) + " by " + std::to_string(step);
      // Each combination gets a new scene with empty storage apart from the rank.
      Load l(step, stored, {});
      l.Win();
      // The climb's view has to exist before the callback below reads it.
      l.Frame();
      bool ordered = true;
      float widestGap = 0;
      l.RunClimb([&] {
        // During the scroll no two rivals share a rank.
        std::set<int> seen;
        // The insert comes before "&& ordered", so it runs for each rival, and one repeated rank
        // keeps the flag false to the end.
        for (const auto& r : l.view()->m_Slots) ordered = seen.insert(r->Rank()).second && ordered;
        // Nor does a blank row open inside the list.
        const auto rows = InThePanel(*l.view());
        for (std::size_t i = 0; i + 1 < rows.size(); ++i)
          widestGap = std::max(widestGap, rows[i + 1].first - rows[i].first);
      });
      EXPECT_TRUE(ordered) << what;
      // Neighbouring rows are 1 slot apart; the additional 0.01 allows for rounding in the
      // positions. A value near 2 would mean a blank row.
      EXPECT_LE(widestGap, 1.01f) << what << ": a blank row inside the list";
      // At the end the rows stand one by one, the player's at its slot (4) or, with fewer rivals
      // above it, under the top row heading the panel: no blank row above rank 1.
      const auto end = InThePanel(*l.view());
      // Counts the visible rivals above the player, which decide where its row has to stand.
      int above = 0;
      for (std::size_t i = 0; i < end.size(); ++i) {
        if (i > 0) {
          EXPECT_NEAR(end[i].first, end[i - 1].first + 1, 0.01f) << what << ", row " << i;
        }
        if (end[i].second.player) {
          // From 5 by 3 the player is second with one rival above, so it stands in slot 1. From
          // 500 four rivals are visible above it, and it stands in slot 4.
          EXPECT_NEAR(end[i].first, std::min(4, above), 0.01f) << what;
          break;
        }
        // Rows hidden above the panel sit at -1 or less; half a row is the dividing line.
        if (end[i].first > -0.5f) ++above;
      }
      // The rank is held at 1: from 5 by 7 it is 1, not -2.
      const int rank = std::max(1, stored - step);
      ExpectInOrder(TopFirst(l.view()->m_Slots, *l.view()->m_PlayerSlot), rank, 10, what + ", the climb");
      ExpectInOrder(TopFirst(l.standings().slots, *l.standings().playerSlot), rank, 10, what + ", the standings");
      ExpectInOrder(Saved(*l.prefs, 9), rank, 10, what + ", the saved rows");
      EXPECT_EQ(l.prefs->GetInt("PlayerScore"), 10) << what;
    }
}

// Five wins, each in a scene that starts from what the previous one stored. With a step of 3 the
// rank goes 5, 2, 1 and then stays at 1, while the score grows by 10 each time.
TEST(LeaderboardClimb, WinAfterWinAtTheTopTheBoardStaysInOrderAndTheScoresTogether) {
  std::vector<engine::PrefEntry> carried;
  for (int win = 1; win <= 5; ++win) {
    // The rank is set for the first win alone; setting it again would overwrite the carried one.
    Load l(3, win == 1 ? 5 : 0, carried);
    const std::string what = "win " + std::to_string(win);
    const int rank = l.prefs->GetInt("LeaderboardPlayerRank");
    // Checked before the win: the rows rebuilt from storage must already be in order and show the
    // points of the earlier wins.
    ExpectInOrder(TopFirst(l.standings().slots, *l.standings().playerSlot), rank, 10 * (win - 1),
                  what + ", the standings as loaded");
    l.Win();
    l.RunClimb();
    const int now = std::max(1, rank - 3);
    ExpectInOrder(TopFirst(l.view()->m_Slots, *l.view()->m_PlayerSlot), now, 10 * win, what + ", the climb");
    ExpectInOrder(TopFirst(l.standings().slots, *l.standings().playerSlot), now, 10 * win, what + ", the standings");
    ExpectInOrder(Saved(*l.prefs, 9), now, 10 * win, what + ", the saved rows");
    EXPECT_EQ(l.prefs->GetInt("PlayerScore"), 10 * win) << what;
    // Taken before the scene is destroyed at the end of this pass, as the storage goes with it.
    carried = l.prefs->All();
  }
}

// Stored or configured numbers are first held inside the allowed range and then used. A rank of
// INT_MAX becomes kMaxLeaderboardRank, less 5 after the win; rank 0 and INT_MIN both end at 1. A
// score at the limit stays there instead of overflowing when 10 is added.
TEST(LeaderboardClimb, NumbersAtTheEndsOfAnIntAreHeldInsideTheirRangesAndTheClimbEndsInOrder) {
  struct Case {
    const char* what;
    std::vector<engine::PrefEntry> stored;
    int step, startRank;
    int rank, score;
    // A null entry means that no warning is looked for, not that none may appear.
    const char* warning;  // naming the value read otherwise, or none
  } cases[] = {
      {"a score at the limit",
       {{"PlayerScore", INT_MAX}, {"LeaderboardPlayerRank", 50}},
       5,
       100,
       45,
       kMaxLeaderboardScore,
       "\"PlayerScore\""},
      {"a rank at the limit",
       {{"LeaderboardPlayerRank", INT_MAX}},
       5,
       100,
       kMaxLeaderboardRank - 5,
       10,
       "\"LeaderboardPlayerRank\""},
      {"the lowest rank an int holds",
       {{"LeaderboardPlayerRank", INT_MIN}},
       5,
       100,
       1,
       10,
       "\"LeaderboardPlayerRank\""},
      {"rank 0", {{"LeaderboardPlayerRank", 0}}, 5, 100, 1, 10, "\"LeaderboardPlayerRank\""},
      {"a start rank at the limit", {}, 5, INT_MAX, kMaxLeaderboardRank - 5, 10, nullptr},
      {"a step of a hundred million",
       {{"LeaderboardPlayerRank", kMaxLeaderboardRank}},
       100000000,
       100,
       kMaxLeaderboardRank - 100000000,
       10,
       nullptr},
      {"the largest step an int holds", {}, INT_MAX, 100, 1, 10, nullptr},
      {"a rank and a score stored as text",
       {{"LeaderboardPlayerRank", std::string("2147483648")}, {"PlayerScore", std::string("ten")}},
       5,
       100,
       95,
       10,
       "\"LeaderboardPlayerRank\" is not a whole number; it is read as 100"},
      {"a name of 200,000 characters", {{"LeaderboardPlayerName", std::string(200000, 'N')}}, 5, 100, 95, 10, nullptr},
  };
  for (const Case& c : cases) {
    // The rank argument is 0, so the fixture does not overwrite the value under test.
    Load l(c.step, 0, c.stored, c.startRank);
    l.Win();
    l.RunClimb();
    EXPECT_TRUE(l.next->activeSelf()) << c.what << ": the climb ended";
    ExpectInOrder(TopFirst(l.view()->m_Slots, *l.view()->m_PlayerSlot), c.rank, c.score,
                  std::string(c.what) + ", climb");
    ExpectInOrder(TopFirst(l.standings().slots, *l.standings().playerSlot), c.rank, c.score,
                  std::string(c.what) + ", standings");
    EXPECT_EQ(l.prefs->GetInt("LeaderboardPlayerRank"), c.rank) << c.what;
    EXPECT_EQ(l.prefs->GetInt("PlayerScore"), c.score) << c.what;
    // Both score keys must hold the same bounded value, including where PlayerScore alone was
    // stored.
    EXPECT_EQ(l.prefs->GetInt("LeaderboardPlayerScore"), c.score) << c.what;
    if (c.warning) {
      EXPECT_TRUE(l.log.HasWarning(c.warning)) << c.what;
    }
    // The name of 200,000 characters must be cut to the length a record can hold, in the climb's
    // row as well as in the standings.
    EXPECT_LE(l.view()->m_PlayerSlot->NameText().size(), static_cast<std::size_t>(kMaxSavedNameLength)) << c.what;
    EXPECT_LE(l.standings().playerSlot->NameText().size(), static_cast<std::size_t>(kMaxSavedNameLength)) << c.what;
  }
}

/// The names of the row's parts that are shown when the row is, in drawing order.
std::vector<std::string> ShownParts(const engine::Transform& t) {
  std::vector<std::string> out;
  for (const engine::Transform* c : t.children()) {
    // A hidden part is skipped together with everything below it, since its children cannot be
    // seen either.
    if (!c->gameObject().activeSelf()) continue;
    out.push_back(c->gameObject().name());
    // Children are listed by path, so parts of the same name under different parents stay
    // distinct.
    for (std::string& below : ShownParts(*c)) out.push_back(c->gameObject().name() + "/" + below);
  }
  return out;
}

// The standings' rows leave out parts; under everything the standings do to a row, each shows
// what a full row shows.
TEST_F(WorkedExample, AStandingsRowShowsWhatAFullRowShowsThere) {
  // For each use, a Climb row and a standings row are built, get the same calls, and must list the
  // same visible parts. A part left out of the standings row may therefore be one that those calls
  // leave hidden, and no other.
  for (const bool withScore : {true, false})
    for (const RowUse use : {RowUse::StandingsRival, RowUse::StandingsPlayer}) {
      SCOPED_TRACE(std::string(withScore ? "score, " : "no score, ") +
                   (use == RowUse::StandingsPlayer ? "player" : "rival"));
      std::vector<std::vector<std::string>> shown;
      for (const RowUse made : {RowUse::Climb, use}) {
        engine::GameObject& row = scene.Instantiate(LeaderboardRowTemplate(withScore, made), &success->transform());
        auto& slot = *row.GetComponent<LeaderboardPlayerSlot>();
        if (use == RowUse::StandingsPlayer) {
          // A standings row may have been built without an outline, so the pointer is checked
          // first.
          if (slot.m_Outline) slot.m_Outline->SetActive(false);
          slot.m_BackgroundPlayer->gameObject().SetActive(true);
        }
        slot.SetRank(7);
        slot.SetMedal(Named("Gold"));
        slot.m_PlayerName->SetText("Mira");
        slot.m_Score->SetText("12");
        // Lets the changes made above take effect before the parts are listed.
        Frame();
        shown.push_back(ShownParts(row.transform()));
        EXPECT_EQ(slot.ScoreText(), "12");
        scene.Destroy(row);
      }
      EXPECT_EQ(shown[1], shown[0]);
    }
}

// The medal's label sits on one line in its place for every tier name, in the game's own font.
TEST_F(WorkedExample, EveryMedalNameFitsItsLabelOnOneLine) {
  const auto fonts =
      engine::render::TextRasterizer::FromResources(engine::ResourceFolder(engine::ResourceFolder::DefaultRoot()));
  // The label's box is measured in both row forms, as their layouts may differ in width.
  for (const bool withScore : {true, false}) {
    engine::GameObject& row = scene.Instantiate(LeaderboardRowTemplate(withScore), &success->transform());
    const engine::ui::Text& label = *row.GetComponent<LeaderboardPlayerSlot>()->m_MedalText;
    const auto* box = label.gameObject().GetComponent<engine::ui::RectTransform>();
    Frame();
    for (const char* tier : {"Bronze", "Silver", "Gold", "Platinium", "Master"}) {
      engine::render::TextStyle style;
      // The style copies size and weight from the label itself, so the measured width matches the
      // text as the label sets it.
      style.pixelSize = static_cast<int>(label.fontSize());
      style.bold = label.bold();
      const Vec2 size = fonts->Measure(tier, style);
      EXPECT_LE(size.x, box->rect().width()) << tier;
    }
    scene.Destroy(row);
  }
}

// Calls the row's operations one after another on the same row, so the order matters: several
// checks rely on the text, rank or position left by the step before.
TEST_F(WorkedExample, RowOperations) {
  engine::GameObject& row = scene.Instantiate(LeaderboardRowTemplate(true), &success->transform());
  auto& slot = *row.GetComponent<LeaderboardPlayerSlot>();
  Frame();
  slot.UpdateScore(-5);
  // A negative score is shown as 0.
  EXPECT_EQ(slot.ScoreText(), "0");

  // A rival three or more places below the player shows the player's new score less the distance.
  slot.playerNewPoint = 120;
  // The last argument is the player's rank: 43 - 40 = 3 places below, and 120 - 3 = 117.
  slot.Initialize({0, 0}, 43, "Mira", nullptr, {}, nullptr, false, 40);
  EXPECT_EQ(slot.ScoreText(), "117");
  // The distance is now 2. A computed score would read 118, so 117 shows that the text was left
  // alone.
  slot.Initialize({0, 0}, 42, "Mira", nullptr, {}, nullptr, false, 40);
  EXPECT_EQ(slot.ScoreText(), "117") << "two places below: the widget keeps its text";

  // A medal set to none hides the medal and its label, never the rank.
  slot.SetMedal(Named("Gold"));
  EXPECT_TRUE(slot.m_Medal->gameObject().activeSelf());
  // The label's text is the name of the medal's picture.
  EXPECT_EQ(slot.m_MedalText->text(), "Gold");
  slot.SetMedal(nullptr);
  EXPECT_FALSE(slot.m_Medal->gameObject().activeSelf());
  EXPECT_FALSE(slot.m_MedalText->gameObject().activeSelf());
  EXPECT_TRUE(slot.m_RankTxt->gameObject().activeSelf());
  // The rank set by the last Initialize is still there after both medal changes.
  EXPECT_EQ(slot.RankText(), "42");

  // MoveSlotDown moves a rival by one pitch and never the player's row.
  slot.SetAnchoredPosition({0, -50});
  slot.MoveSlotDown(12);
  // Down is towards smaller y, and one pitch is the row's height plus the margin given.
  EXPECT_EQ(slot.AnchoredPosition(), (Vec2{0, -50 - kLeaderboardRowSize.y - 12}));
  // The true argument marks the row as the player's, which makes the next MoveSlotDown leave it in
  // place.
  slot.Initialize({0, -50}, 40, "Me", nullptr, {}, nullptr, true, 40);
  slot.MoveSlotDown(12);
  EXPECT_EQ(slot.AnchoredPosition(), (Vec2{0, -50}));

  // A move of no duration ends at the target in the same frame.
  engine::Task<> move = slot.MoveAnchoredPosition({0, -400}, 0);
  // No frame has run since the call, so the task finished inside it.
  EXPECT_TRUE(move.done());
  EXPECT_EQ(slot.AnchoredPosition(), (Vec2{0, -400}));
  // A timed one shows the start first and glides a step each frame.
  engine::Task<> glide = slot.MoveAnchoredPosition({0, -300}, 0.1f);
  // The call itself does not move the row; the first change comes with the next frame.
  EXPECT_EQ(slot.AnchoredPosition(), (Vec2{0, -400}));
  Frame();
  EXPECT_GT(slot.AnchoredPosition().y, -400);
  // A duration of 0.1 s takes about five frames of 0.02 s, so nine frames in all leave room for
  // the end. The row must then stand exactly on the target, not just near it.
  for (int i = 0; i < 8; ++i) Frame();
  EXPECT_TRUE(glide.done());
  EXPECT_EQ(slot.AnchoredPosition(), (Vec2{0, -300}));
}

}  // namespace
}  // namespace game
