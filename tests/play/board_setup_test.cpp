// The board as built from level files: clue numbers, bombs, duplicates, bad files, camera poses.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/mesh_shapes.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/store/json_record.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "game/levels/rules/level_type.hpp"
#include "game/scenes/templates/cell_templates.hpp"
#include "tests/play/level_flow.hpp"
#include "tests/play/play_harness.hpp"

namespace play {
namespace {

// These are the kind codes the test levels use: D a drawable cell, N one that is not drawable, C a
// clue, B a bomb. A cell is written {x, y, kind, marked}, and a true at the end makes it part of
// the solution, so {6, 5, D, true} is a drawable cell to be laid at (6, 5). Without the flag the
// cell is unmarked.
constexpr int D = 1, N = 2, C = 3, B = 4;

// Each case puts one clue among marked and unmarked cells, some of them marked but not adjacent in
// that style. For the triangle at (2,4), (1,4) is marked yet does not touch it, so only (3,4) and
// (2,3) count, giving 2. The hexagon rows shift by parity: (4,4) is left out for (3,5), and (2,3)
// is left out for (3,4).
TEST(BoardSetup, ClueNumbersCountSolutionNeighboursOfEachStyle) {
  struct Case {
    const char* what;
    TestLevel level;
    // The position names the clue to read, not a neighbour. It has to match a C cell in the level
    // of the same case.
    int x, y, expected;
  } cases[] = {
      {"square: two of four marked",
       {"Sq", 4, {{5, 5, C}, {6, 5, D, true}, {4, 5, D}, {5, 6, D, true}, {5, 4, D}}},
       5,
       5,
       2},
      {"triangle (2,4): (3,4), (2,3), (2,5)",
       {"Tri", 3, {{2, 4, C}, {3, 4, D, true}, {1, 4, D, true}, {2, 3, D, true}, {2, 5, D}}},
       2,
       4,
       2},
      {"triangle (2,5): (1,5), (2,4), (2,6)",
       {"Tri2", 3, {{2, 5, C}, {1, 5, D, true}, {3, 5, D, true}, {2, 4, D, true}, {2, 6, D}}},
       2,
       5,
       2},
      {"hexagon odd row (3,5)",
       {"HexOdd",
        6,
        {{3, 5, C},
         {2, 5, D, true},
         {4, 5, D},
         {2, 4, D, true},
         {3, 4, D},
         {2, 6, D, true},
         {3, 6, D},
         {4, 4, D, true}}},
       3,
       5,
       3},
      {"hexagon even row (3,4)",
       {"HexEven",
        6,
        {{3, 4, C},
         {2, 4, D},
         {4, 4, D, true},
         {3, 3, D, true},
         {4, 3, D},
         {3, 5, D},
         {4, 5, D, true},
         {2, 3, D, true}}},
       3,
       4,
       3},
      {"a bomb never counts, even marked", {"Bombs", 4, {{5, 5, C}, {6, 5, B, true}, {4, 5, D, true}}}, 5, 5, 1},
      {"edge of the grid: missing neighbours skipped",
       {"Edge", 4, {{0, 0, C}, {1, 0, D, true}, {0, 1, D, true}}},
       0,
       0,
       2},
  };
  for (const auto& c : cases) {
    auto h = PlayHarness::Playing(c.level);
    EXPECT_EQ(h->Cell(0, c.x, c.y).ConnectionNumber, c.expected) << c.what;
    // The message calls front() on the error list, which would be undefined on an empty one. That
    // holds up because gtest evaluates the streamed part only when the check fails, and then the
    // list has at least one entry.
    EXPECT_TRUE(h->log().errors().empty()) << c.what << ": " << h->log().errors().front();
  }
}

// The bomb at (6,5) lies between both clues and counts for each. Clue (5,5) has bombs on both
// sides, so BombNumber equals NeighbourNumber (2 and 2) and the sign replaces the number. Clue
// (7,5) also touches the drawable (8,5), so it keeps its number even though that cell is unmarked.
TEST(BoardSetup, BombsAndTheAllBombsSign) {
  auto h = PlayHarness::Playing({"AllBombs", 4, {{5, 5, C}, {6, 5, B}, {4, 5, B}, {7, 5, C}, {8, 5, D}}});
  game::Block& only = h->Cell(0, 5, 5);  // only bombs around: no number, the sign instead
  EXPECT_EQ(only.BombNumber, 2);
  EXPECT_EQ(only.NeighbourNumber, 2);
  EXPECT_FALSE(only.NumberText->gameObject().activeSelf());
  // The sign and its child show and draw.
  const engine::Transform& sign = only.Body()->GetChild(game::Block::kAllBombsSignChild);
  const engine::Transform* parts[] = {&sign, &sign.GetChild(0)};
  for (const engine::Transform* part : parts) {
    EXPECT_TRUE(part->gameObject().activeInHierarchy()) << part->gameObject().name();
    const auto* r = part->gameObject().GetComponent<engine::render::MeshRenderer>();
    // An active object without a renderer or material would still draw nothing, so both are
    // checked besides the active flag.
    EXPECT_TRUE(r && r->sharedMaterial()) << part->gameObject().name();
  }
  game::Block& mixed = h->Cell(0, 7, 5);  // a bomb and a drawable: the number stays
  EXPECT_EQ(mixed.BombNumber, 1);
  EXPECT_TRUE(mixed.NumberText->gameObject().activeSelf());
}

TEST(BoardSetup, CellsStandWhereTheFileSaysWithTheirPanelsInTheFileColours) {
  for (int style : {3, 4, 6}) {
    const TestLevel base{"Placed", style, {{5, 5, C}, {6, 5, D, true}, {5, 6, D}, {4, 5, N}}};
    // The level goes through the record type so that single fields can be changed before it is
    // written out again. The same record then supplies the expected positions, yaws and colours
    // below, so the test does not repeat the layout rules of each style.
    game::LevelType file = engine::ReadRecordFromText<game::LevelType>(base.ToJson(), "Placed");
    file.BlockG[2] = 0.1f;  // one cell in a colour of its own
    PlayOptions o;
    o.files = {{"Placed", engine::WriteRecord(file)}};
    o.level = "Placed";
    PlayHarness h(o);
    const auto& cells = h.input().blockLists.at(0).BlockList;
    // The loop uses k for both the built cells and the lists of the file, so it relies on the
    // cells being in file order and on there being exactly four. The assert also protects
    // panels[2] after the loop.
    ASSERT_EQ(cells.size(), 4u) << style;
    std::vector<const engine::render::MeshRenderer*> panels;
    for (std::size_t k = 0; k < cells.size(); ++k) {
      const engine::Transform& t = cells[k]->transform();
      const engine::Vec3 at{file.BlockX[k], file.BlockY[k], file.BlockZ[k]};
      EXPECT_LT(glm::distance(t.position(), at), 1e-4f) << style << " cell " << k;
      // A quaternion and its negative are the same turn, hence the absolute value. The dot product
      // is the cosine of half the angle between the turns, so 1 - 1e-5 allows about half a degree.
      EXPECT_GT(std::abs(glm::dot(t.rotation(), engine::Euler({0, file.BlockRotation[k], 0}))), 1 - 1e-5f)
          << style << " cell " << k << ": turned by the file's yaw alone";
      const game::Block& b = *cells[k]->GetComponent<game::Block>();
      ASSERT_TRUE(b.backPanel) << style;
      // Moved under the body at set-up, in the place the template gave it on the cell.
      EXPECT_EQ(b.backPanel->transform().parent(), b.Body()) << style;
      EXPECT_LT(
          glm::distance(b.backPanel->transform().localPosition(), engine::Vec3(0, -game::kCellTopHeight + 0.02f, 0)),
          1e-5f)
          << style << " cell " << k;
      EXPECT_GT(std::abs(glm::dot(b.backPanel->transform().localRotation(), engine::Identity())), 1 - 1e-6f) << style;
      const auto* panel = b.backPanel->GetComponent<engine::render::MeshRenderer>();
      ASSERT_TRUE(panel && panel->sharedMaterial()) << style;
      // The expected colour passes through the same quantising as the material's, so exact
      // equality can be asked for. Comparing with the raw file values could fail by a rounding
      // step.
      EXPECT_EQ(panel->sharedMaterial()->color, game::QuantiseColor(file.BlockR[k], file.BlockG[k], file.BlockB[k]))
          << style << " cell " << k;
      panels.push_back(panel);
    }
    // Panels of one colour may share a material; one of another colour never does.
    EXPECT_NE(panels[2]->sharedMaterial(), panels[0]->sharedMaterial()) << style;
    EXPECT_NE(panels[2]->sharedMaterial(), panels[1]->sharedMaterial()) << style;
  }
}

TEST(BoardSetup, OnlyClueCellsShowTheirClueLayerAndASatisfiedOneFillsItsRing) {
  // Two separate clue pairs, (5,5) with (6,5) and (2,2) with (3,2), let one clue be satisfied
  // while the other is not. The drawable at (9,9) stands alone as the cell that must hide its clue
  // layer.
  auto h = PlayHarness::Playing({"Fx", 4, {{5, 5, C}, {6, 5, D, true}, {2, 2, C}, {3, 2, D, true}, {9, 9, D}}});
  const game::Block* clues[] = {&h->Cell(0, 5, 5), &h->Cell(0, 2, 2)};
  for (const game::Block* clue : clues) {
    const engine::Transform& layer = clue->transform().GetChild(game::Block::kClueLayerChild);
    EXPECT_TRUE(layer.gameObject().activeInHierarchy());
    ASSERT_TRUE(clue->EffectImage);
    // The clue layer has a fixed child order: child 0 is the shine, child 1 the ring whose fill is
    // checked below. Reordering the template's children breaks this lookup.
    EXPECT_EQ(&clue->EffectImage->transform(), &layer.GetChild(1));
    EXPECT_TRUE(clue->EffectImage->gameObject().activeInHierarchy());
    const auto* shine = layer.GetChild(0).gameObject().GetComponent<engine::render::MeshRenderer>();
    ASSERT_TRUE(shine && clue->newMatEffect);
    EXPECT_EQ(shine->sharedMaterial(), clue->newMatEffect);  // its own, so its shine runs alone
  }
  // A shared material would make both clues shine together, so the two instances must differ and
  // not just exist.
  EXPECT_NE(clues[0]->newMatEffect, clues[1]->newMatEffect);
  EXPECT_FALSE(h->Cell(0, 9, 9).transform().GetChild(game::Block::kClueLayerChild).gameObject().activeSelf());
  EXPECT_EQ(clues[0]->EffectImage->fillAmount(), 0);
  // A tap names the part, then x and y. Laying (6,5) meets the 1 of clue (5,5), and the half
  // second gives its ring time to fill from 0 to 1.
  h->Run("tap 0 6 5\nwait 0.5");
  EXPECT_EQ(clues[0]->EffectImage->fillAmount(), 1) << "the satisfied clue's ring fills";
  EXPECT_EQ(clues[1]->EffectImage->fillAmount(), 0) << "(2, 2) still waits for its neighbour";
}

// Both cells at (6,5) are built, which is why the list holds three, but a grid place has room for
// one. Had the first, marked cell kept the place, the clue would read 1 instead of 0.
TEST(BoardSetup, DuplicateCoordinatesKeepTheLaterCellInTheGrid) {
  auto h = PlayHarness::Playing({"Dup", 4, {{5, 5, C}, {6, 5, D, true}, {6, 5, D, false}}});
  EXPECT_EQ(h->input().blockLists.at(0).BlockList.size(), 3u);
  EXPECT_EQ(h->Cell(0, 5, 5).ConnectionNumber, 0);  // the later, unmarked one is the neighbour
}

TEST(BoardSetup, ACellNamedOutsideTheGridTakesNoPartInCluesOrTheCheck) {
  // "25,3" (and a name that is no x,y) would otherwise be read at (0, 0), next to (1, 0) and (0, 1).
  for (const char* badName : {"25,3", "clue"}) {
    TestLevel level{"OffGrid", 4, {{5, 5, C}, {6, 5, D, true}, {0, 0, C}, {1, 0, D, true}, {0, 1, D, true}}};
    std::string json = level.ToJson();
    // The quotes belong to the search text so that only the whole name matches, not the tail of a
    // name such as "10,0". If the name were absent, replace would throw out_of_range and the test
    // would fail at once.
    const std::string from = "\"0,0\"";
    json.replace(json.find(from), from.size(), std::string("\"") + badName + "\"");
    PlayOptions o;
    o.files = {{"OffGrid", json}};
    o.level = "OffGrid";
    PlayHarness h(o);
    EXPECT_TRUE(h.log().HasError("OffGrid")) << badName;
    EXPECT_TRUE(h.log().HasError(std::string("\"") + badName + "\"")) << badName;
    const auto& cells = h.input().blockLists.at(0).BlockList;
    ASSERT_EQ(cells.size(), 5u);
    // Index 2 is the renamed clue in file order; it has no grid place to look it up by. Read at
    // (0,0) it would count the two marked cells beside it and show 2.
    EXPECT_EQ(cells[2]->GetComponent<game::Block>()->ConnectionNumber, 0) << badName;
    EXPECT_EQ(h.Cell(0, 5, 5).ConnectionNumber, 1) << badName;
    // One tap wins although (1,0) and (0,1) are marked and never laid: the only clue in the grid
    // that needs anything is (5,5). If the renamed clue took part in the check, the level would
    // stay unsolved.
    ASSERT_TRUE(TapCell(h, 0, 6, 5)) << badName;
    EXPECT_EQ(h.Report()["state"], "success") << badName;
  }
}

// The report keeps the order of the file, so index 0 is the clue and index 2 the cell that is not
// drawable. The clue's number is 1 because (2,5) is its one marked neighbour.
TEST(BoardSetup, ReportListsEveryCellOfEveryPart) {
  auto h = PlayHarness::Playing({"Rep", 6, {{3, 5, C}, {2, 5, D, true}, {4, 5, N}}});
  const auto report = h->Report();
  EXPECT_EQ(report["level"], "Rep");
  EXPECT_EQ(report["state"], "playing");
  const auto& cells = report["parts"][0]["cells"];
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[0]["kind"], "clue");
  EXPECT_EQ(cells[0]["number"], 1);
  EXPECT_EQ(cells[2]["kind"], "notDrawable");
  EXPECT_EQ(report["reports"][0]["event"], "start");
}

TEST(BoardSetup, BrokenLevelFilesAreReportedAndTheMenuStillWorks) {
  // BlockNumber promises two cells and BlockX has both values, but BlockY is never filled. The
  // first gap is therefore entry 0 of BlockY, which is what the expected message names.
  game::LevelType shortList{};
  shortList.LevelStyleNumber = 4;
  shortList.LevelName = "Short";
  shortList.BlockNumber = 2;
  shortList.BlockName = {"0,0", "1,0"};
  shortList.BlockX = {0, 1};
  struct Case {
    const char* what;
    std::string file;
    std::string json;
    std::string expected;
  } cases[] = {
      {"no such file", "", "", "no file LevelJsons/Missing"},
      {"not JSON", "Missing", "{\"BlockNumber\": [", "Missing"},
      {"a list shorter than BlockNumber", "Missing", engine::WriteRecord(shortList), "\"BlockY\"[0]"},
      {"a member of the wrong type", "Missing", "{\"BlockNumber\":\"two\"}", "BlockNumber"},
  };
  for (const auto& c : cases) {
    PlayOptions o;
    // The first case leaves the file name empty, so no file is added and the level asked for
    // cannot be found.
    if (!c.file.empty()) o.files = {{c.file, c.json}};
    o.level = "Missing";
    PlayHarness h(o);
    EXPECT_TRUE(h.log().HasError(c.expected))
        << c.what << ": " << (h.log().errors().empty() ? "no error" : h.log().errors()[0]);
    // The scene is alive and its menu works: PLAY goes on with the sequence, at once.
    const int loads = h.runtime().scene().loadCount();
    // The broken level may not have left the menu open, so the home function is called directly
    // before PLAY is clicked. The load count was read before that click, so a load the click sets
    // off is not yet included in it.
    h.level().HomeButtonFunc();
    h.Run("wait 0.1\nclick PlayButton");
    game::M_Level& next = WaitForNextLevel(h, loads);
    EXPECT_NE(next.state().PrefabName, "Missing") << c.what;
    EXPECT_TRUE(h.input().IsGameStart) << c.what;
  }
}

TEST(BoardSetup, ALevelThatDoesNotBuildLeavesTheMenuWithItsHomeButtonAndReportsNoStart) {
  PlayOptions o;
  o.files = {{"Broken", "{\"BlockNumber\": ["}};
  o.level = "Broken";
  PlayHarness h(o);
  ASSERT_TRUE(h.log().HasError("Broken"));
  EXPECT_TRUE(h.level().widgets().Screens->Root(game::Screen::Menu)->activeSelf());
  EXPECT_TRUE(h.level().widgets().HomeButton->activeSelf());
  EXPECT_FALSE(h.level().startReported());
  const auto report = h.Report();
  EXPECT_EQ(report["state"], "menu");
  // Every report is looked at, since a start could come after some other event. An empty list
  // passes as well.
  for (const auto& r : report["reports"]) EXPECT_NE(r["event"], "start") << r.dump();
}

TEST(BoardSetup, ALevelWithNothingToPlayIsRefusedWithItsReasonAndTheSequenceGoesOn) {
  const TestLevel empty{"Empty", 4, {}};
  const TestLevel emptyPart{"EmptyPart", 4, {}};
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    std::string shown;
  } cases[] = {
      {"no such file", {}, "No level named Nope99"},
      {"a board of no cells", {{"Nope99", empty.ToJson()}}, "Level Nope99 has no cells"},
      {"a container of empty parts",
       {{"Nope99", ContainerJson("Nope99", {"EmptyPart"})}, {"EmptyPart", emptyPart.ToJson()}},
       "Level Nope99 has no cells"},
  };
  for (const auto& c : cases) {
    PlayOptions o;
    o.files = c.files;
    // The three counters start at the same known value, so any step forward caused by the refused
    // level would show in the checks at the end.
    o.prefs = {{"LevelNumber", "19"}, {"MainLevelNumber", "19"}, {"BonusLevelNumber", "19"}};
    // Typed into the test-level field of the menu (kept open on the first scene of the run).
    PlayHarness first(o);
    first.level().widgets().InputFieldLevelText->SetText("Nope99");
    const int tried = first.runtime().scene().loadCount();
    first.Run("wait 0.1\nclick TestLevelButton");
    game::M_Level& refused = WaitForNextLevel(first, tried);
    // The menu stays, with the reason where the name was typed, and nothing is played or won.
    EXPECT_EQ(first.Report()["state"], "menu") << c.what;
    EXPECT_FALSE(refused.startReported()) << c.what;
    // The placeholder comes back as a more general type, and its text can be read only through
    // Text. The cast gives null for anything else, and the assert then stops before it is used.
    const auto* placeholder =
        dynamic_cast<const engine::ui::Text*>(refused.widgets().InputFieldLevelText->placeholder());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->text(), c.shown) << c.what;
    EXPECT_TRUE(placeholder->gameObject().activeInHierarchy()) << c.what;
    // A success screen could appear with a delay, so its absence means something only after some
    // seconds have run.
    first.Run("wait 3");
    EXPECT_FALSE(refused.successShown()) << c.what;
    // PLAY goes on with the sequence where it was, at once.
    const int loads = first.runtime().scene().loadCount();
    first.Run("click PlayButton");
    game::M_Level& next = WaitForNextLevel(first, loads);
    game::LevelChoiceInput sequence;
    sequence.LevelNumber = sequence.BonusLevelNumber = 19;
    // The expected name comes from the game's own choice rule with the same counters, not from a
    // fixed string, so it follows changes to the shipped lists. The picker returns its lower
    // bound, which keeps the expected result the same on every run.
    EXPECT_EQ(next.state().PrefabName,
              game::ChooseLevel(sequence, ShippedLoop(), ShippedLists(), [](int lo, int) { return lo; }).name)
        << c.what;
    EXPECT_TRUE(first.input().IsGameStart) << c.what;
    // The label is one above the stored counter: 19 is shown as LEVEL 20. The counters below must
    // still be 19, as a refused level is not a win and earns no score.
    EXPECT_EQ(next.widgets().LevelText->text(), "LEVEL 20") << c.what;
    EXPECT_EQ(first.runtime().prefs().GetInt("MainLevelNumber"), 19) << c.what;
    EXPECT_EQ(first.runtime().prefs().GetInt("LevelNumber"), 19) << c.what;
    EXPECT_EQ(first.runtime().prefs().GetInt("PlayerScore"), 0) << c.what;
  }
}

TEST(BoardSetup, ACellThatIsNotDrawableDoesNotLookLikeAClue) {
  auto h = PlayHarness::Playing({"Kinds", 4, {{5, 5, C}, {6, 5, D, true}, {7, 5, N}}});
  const engine::Color inert = h->Cell(0, 7, 5).newMat->color;
  EXPECT_NE(inert, h->Cell(0, 5, 5).newMat->color);
  EXPECT_NE(inert, h->Cell(0, 6, 5).newMat->color);
  // Colours may differ while cells are drawn, but a shared material would let a later colour
  // change on one cell show on the other, so the instances are compared too.
  EXPECT_NE(h->Cell(0, 7, 5).newMat, h->Cell(0, 5, 5).newMat);
}

TEST(BoardSetup, AClueNumberSitsAtTheCentreOfItsFace) {
  // A triangle's centre is a third of the way up from its base, both ways up.
  struct Case {
    const char* what;
    int style;
    std::vector<TestCell> cells;
    engine::render::CellShape shape;
  } cases[] = {
      {"triangles", 3, {{2, 4, C}, {2, 5, C}, {3, 4, D, true}}, engine::render::CellShape::Triangle},
      {"squares", 4, {{2, 4, C}, {2, 5, C}, {3, 4, D, true}}, engine::render::CellShape::Square},
      {"hexagons", 6, {{2, 4, C}, {2, 5, C}, {3, 4, D, true}}, engine::render::CellShape::Hexagon},
  };
  for (const auto& c : cases) {
    auto h = PlayHarness::Playing({c.what, c.style, c.cells});
    h->Wait(0.5);  // the bodies have settled
    // The two clues are in neighbouring rows of one column, which for triangles gives one pointing
    // each way.
    for (const game::GridPos at : {game::GridPos{2, 4}, game::GridPos{2, 5}}) {
      const game::Block& cell = h->Cell(0, at.x, at.y);
      engine::Vec3 centre(0);
      const auto corners = engine::render::CellFootprint(c.shape);
      // Corners are taken to world space before averaging, so the cell's own place and turn are
      // included. For a triangle with its base at 0 and its tip at h, the mean is h/3, where the
      // middle of its bounding box would be h/2.
      for (const engine::Vec2 p : corners) centre += cell.transform().TransformPoint({p.x, 0, p.y});
      centre /= static_cast<float>(corners.size());
      const engine::Vec3 number = cell.NumberText->transform().position();
      // Only x and z are compared, because the number's height above the face does not affect
      // centring.
      EXPECT_NEAR(number.x, centre.x, 1e-3f) << c.what << " " << at.x << "," << at.y;
      EXPECT_NEAR(number.z, centre.z, 1e-3f) << c.what << " " << at.x << "," << at.y;
    }
  }
}

TEST(BoardSetup, ALevelNameCannotLeaveTheResourceFolder) {
  PlayOptions o;
  o.level = "../../etc/passwd";
  PlayHarness h(o);
  // The message must be about the name itself, not about a missing file: that shows the name was
  // turned down before any lookup. The empty part list confirms that no board was built.
  EXPECT_TRUE(h.log().HasError("invalid resource name"));
  EXPECT_TRUE(h.input().blockLists.empty());
}

TEST(BoardSetup, TutorialAndFramingCameraPoses) {
  {
    // The first level of a fresh install uses the tutorial pose.
    PlayHarness tutorial(PlayOptions{});
    auto* cam = engine::render::Camera::Main(tutorial.runtime().scene());
    ASSERT_NE(cam, nullptr);
    EXPECT_TRUE(engine::NearlyEqual(cam->transform().position(), {8.66f, 15.77f, -14.6f}));
    EXPECT_NEAR(cam->transform().eulerAngles().x, 70, 1e-3);
  }

  // A test level is framed: every cell inside the view horizontally, the pose stored.
  auto framed = PlayHarness::Playing({"Wide", 4, {{0, 5, C}, {19, 5, D}, {10, 5, D}}});
  game::M_Input& input = framed->input();
  ASSERT_EQ(input.CameraPoses.size(), 1u);
  // The row runs from x = 0 to x = 19, so a pose that does not adapt to the board's width could
  // cut off an end. The last check then ties the stored pose to where the camera really stands.
  EXPECT_TRUE(input.VisionCheck(0));
  auto* cam2 = engine::render::Camera::Main(framed->runtime().scene());
  EXPECT_TRUE(engine::NearlyEqual(cam2->transform().position(), input.CameraPoses[0]));
}

}  // namespace
}  // namespace play
