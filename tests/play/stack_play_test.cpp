// Stack play through the real pointer and drag plane: the pieces of a file, steps, refusals, trails.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/text_mesh.hpp"
#include "game/board/m_block_stack.hpp"
#include "game/board/m_stack.hpp"
#include "game/board/m_stack_mesh.hpp"
#include "tests/play/play_harness.hpp"

namespace play {
namespace {

// Drives stack pieces over small hexagon boards and checks the rules' state, the segments left on
// cells and the sounds played. Most tests build a board with Row, let it sink in through Settled,
// send script lines, and read the outcome through Piece, Record and ActiveXs. DragOnPlane serves
// the tests where the number of fixed steps matters, and one test calls StackMove itself. The
// rules act at once while the steps play out over later frames, so checks on switched cells mostly
// come after a wait.
constexpr int D = 1, N = 2, C = 3;

/// A hexagon board: the row y = 10 from x = 0 to `width` - 1, drawable unless `kinds` says else.
TestLevel Row(std::vector<TestStack> stacks, int width = 10, std::vector<std::pair<int, int>> kinds = {}) {
  TestLevel l{"Stacks", 6, {}};
  for (int x = 0; x < width; ++x) {
    int type = D;
    // There is no break, so the last pair given for a column decides its type; pairs beyond
    // `width` have no effect.
    for (auto [kx, kt] : kinds)
      if (kx == x) type = kt;
    l.cells.push_back({x, 10, type});
  }
  l.stacks = std::move(stacks);
  return l;
}

/// Playing `l` once its cells have sunk into stack play, where a player first sees them.
std::unique_ptr<PlayHarness> Settled(const TestLevel& l) {
  auto h = PlayHarness::Playing(l);
  h->Wait(0.5);
  return h;
}

game::M_Stack& Piece(PlayHarness& h, int id) {
  // Ids count from 1 in file order, so piece 1 is at index 0. An id of 0 wraps to a huge index and
  // throws from at().
  return *h.input().StackObjects.at(static_cast<std::size_t>(id - 1))->GetComponent<game::M_Stack>();
}

game::M_BlockStack& Record(PlayHarness& h, int x, int y) {
  // The result is dereferenced unchecked, so this is for cells of part 0 on a stack level, where
  // the cells carry the component.
  return *h.Cell(0, x, y).gameObject().GetComponent<game::M_BlockStack>();
}

int Notes(PlayHarness& h) {
  int n = 0;
  // The comparison adds 1 for each sound other than "Open", the one a cell makes when it is
  // switched on.
  for (const auto& s : h.Sounds()) n += s != "Open";
  return n;
}

/// Moves the held pointer by `travel` on the drag plane in `frames` equal fixed steps, calling
/// `eachFrame` after each.
void DragOnPlane(
    PlayHarness& h, engine::Vec3 travel, int frames, const std::function<void()>& eachFrame = [] {}) {
  engine::Runtime& rt = h.runtime();
  const engine::render::Camera* cam = engine::render::Camera::Main(rt.scene());
  ASSERT_NE(cam, nullptr);
  const engine::Vec3 at = rt.input().mousePosition();
  // Travel is measured from where the hand's ray meets the drag plane, not from the piece's
  // centre. A failed ASSERT here leaves only this helper; the calling test runs on.
  const auto hit = rt.physics().Raycast(cam->ScreenPointToRay(at), 100.0f, h.input().PlaneLayer);
  ASSERT_TRUE(hit);
  for (int i = 1; i <= frames; ++i) {
    // Each target is worked out from the first hit rather than from the previous target, so
    // rounding does not build up. A travel of 4 in 2 frames aims at 2, then at 4.
    const engine::Vec3 sp = cam->WorldToScreenPoint(hit->point + travel * (static_cast<float>(i) / frames));
    rt.input().FeedPointerMove({sp.x, sp.y});
    // One pointer move goes with one fixed step, which lets a test choose how many steps a travel
    // is spread over.
    rt.Frame(engine::Time::kFixedDeltaTime);
    eachFrame();
  }
}

std::vector<int> ActiveXs(PlayHarness& h, int width) {
  // Columns come out in rising order whichever way the piece went, so tests compare with sorted
  // lists.
  std::vector<int> xs;
  for (int x = 0; x < width; ++x)
    if (h.Cell(0, x, 10).ActiveBool) xs.push_back(x);
  return xs;
}

TEST(StackPlay, OnlyASegmentsOwnRendererWearsThePiecesColour) {
  auto h = Settled(Row({{1, 10, 2, 1.0f, 0.5f, 0.25f}}));
  game::M_Stack& piece = Piece(*h, 1);
  const engine::Transform& layer = piece.StackMeshLayer->transform();
  // A piece of two units has two segments as its first children; the number follows them and is
  // left out by the bound.
  for (int i = 0; i < 2; ++i) {
    const engine::Transform& segment = layer.GetChild(i);
    const auto* own = segment.gameObject().GetComponent<engine::render::MeshRenderer>();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->sharedMaterial()->color, piece.StackColor) << i;
    // The segment's own renderer can turn up in this list too, hence the test against `own`; the
    // others must keep a different colour.
    for (const auto* r : segment.gameObject().GetComponentsInChildren<engine::render::MeshRenderer>(true)) {
      if (r != own) {
        EXPECT_FALSE(r->sharedMaterial()->color == piece.StackColor) << i << " " << r->gameObject().name();
      }
    }
  }
}

TEST(StackPlay, TheFilesPiecesAreBuiltNumberedAndStandOnTheirCells) {
  TestLevel l = Row({{1, 10, 3, 1.0f, 0.5f, 0.25f}, {6, 10, 2}});
  auto h = Settled(l);
  game::M_Input& input = h->input();
  EXPECT_TRUE(input.StackControlPart);
  ASSERT_EQ(input.StackObjects.size(), 2u);
  game::M_Stack& a = Piece(*h, 1);
  EXPECT_EQ(a.StackObjectID, 1);
  EXPECT_EQ(Piece(*h, 2).StackObjectID, 2);
  EXPECT_EQ(a.CurrentPosVector, engine::Vec2(1, 10));
  // Hung under level base 0, after the board parent.
  EXPECT_EQ(a.transform().parent(), h->input().BlockParentObject.at(0)->transform().parent());
  // Channels are cut down to whole 255ths, not rounded: 0.5 * 255 = 127.5 gives 127, and 0.25 *
  // 255 = 63.75 gives 63.
  EXPECT_EQ(a.StackColor, (engine::Color{1.0f, 127 / 255.0f, 63 / 255.0f, 1}));
  // Three segments then the number; the start cell is on and on the piece's trail.
  EXPECT_EQ(a.StackMeshLayer->transform().childCount(), 4);
  EXPECT_EQ(a.StackNumberText->text, "3");
  EXPECT_TRUE(h->Cell(0, 1, 10).ActiveBool);
  EXPECT_TRUE(Record(*h, 1, 10).isFill);
  EXPECT_EQ(Record(*h, 1, 10).FillID, 1);
  // QueueInt holds the units the piece had on reaching the cell, so a trail counts down from the
  // start cell: 3, 2, 1.
  EXPECT_EQ(Record(*h, 1, 10).QueueInt, 3);
  EXPECT_EQ(Record(*h, 6, 10).FillID, 2);
  EXPECT_FALSE(Record(*h, 0, 10).isFill);
  const auto report = h->Report();
  ASSERT_EQ(report["stacks"].size(), 2u);
  EXPECT_EQ(report["stacks"][1], (nlohmann::json{{"id", 2}, {"units", 2}, {"x", 6}, {"y", 10}}));
}

TEST(StackPlay, AStackLevelWithoutPiecesIsInStackMode) {
  TestLevel l = Row({});
  // With no pieces in the file, this flag is what makes it a stack level.
  l.stackLevel = true;
  auto h = Settled(l);
  EXPECT_TRUE(h->input().StackControlPart);
  EXPECT_TRUE(h->input().StackObjects.empty());
  EXPECT_NE(h->Cell(0, 0, 10).gameObject().GetComponent<game::M_BlockStack>(), nullptr);
}

TEST(StackPlay, AMultiPartStackLevelHangsEveryPieceUnderPartZero) {
  TestLevel a = Row({}), b = Row({});
  a.name = "PartA";
  b.name = "PartB";
  auto container = nlohmann::json::parse(ContainerJson("Parts", {"PartA", "PartB"}));
  // Neither part has pieces or the stack flag, so the container itself has to carry this value and
  // the seven piece lists, which are borrowed from a one-part file.
  container["BonusLevel"] = 1;
  TestLevel pieces = Row({{1, 10, 2}, {5, 10, 3}});
  const auto withPieces = nlohmann::json::parse(pieces.ToJson());
  for (const char* m : {"StackObjectPosX", "StackObjectPosY", "StackObjectPosZ", "StackObjectStackAmount",
                        "StackObjectColorR", "StackObjectColorG", "StackObjectColorB"})
    container[m] = withPieces[m];
  PlayOptions o;
  o.files = {{"PartA", a.ToJson()}, {"PartB", b.ToJson()}, {"Parts", container.dump()}};
  o.level = "Parts";
  PlayHarness h(o);
  ASSERT_EQ(h.input().StackObjects.size(), 2u);
  for (const auto& piece : h.input().StackObjects)
    EXPECT_EQ(piece->transform().parent(), h.input().BlockParentObject.at(0)->transform().parent());
  for (int part : {0, 1})
    EXPECT_NE(h.Cell(part, 3, 10).gameObject().GetComponent<game::M_BlockStack>(), nullptr) << part;
  // Both parts have a cell at (5,10), but the piece switches on only the one in part 0.
  EXPECT_TRUE(h.Cell(0, 5, 10).ActiveBool);
  EXPECT_FALSE(h.Cell(1, 5, 10).ActiveBool);
}

TEST(StackPlay, AShortStackListStopsTheBuildAtThatPiece) {
  TestLevel l = Row({{1, 10, 2}, {5, 10, 3}});
  auto file = nlohmann::json::parse(l.ToJson());
  // Two pieces share a list with one blue value: the first piece finds its entry, the second runs
  // past the end, which logs an error naming the field and leaves one piece built.
  file["StackObjectColorB"] = nlohmann::json::array({0.5});
  PlayOptions o;
  o.files = {{"Short", file.dump()}};
  o.level = "Short";
  PlayHarness h(o);
  EXPECT_TRUE(h.log().HasError("StackObjectColorB")) << testing::PrintToString(h.log().errors());
  ASSERT_TRUE(game::M_Input::I);
  EXPECT_EQ(h.input().StackObjects.size(), 1u);
}

// A step leaves one unit behind on the cell, and the last unit has to stay with the piece, so one
// unit allows no step at all.
TEST(StackPlay, APieceOfOneUnitCannotMove) {
  auto h = Settled(Row({{2, 10, 1}}));
  h->Run("press 0 2 10\ndrag 0 7 10\nrelease\nwait 0.5");
  EXPECT_EQ(Piece(*h, 1).CurrentPosVector, engine::Vec2(2, 10));
  EXPECT_EQ(ActiveXs(*h, 10), std::vector<int>{2});
}

TEST(StackPlay, APieceOfThreeCoversThreeCellsShowsNoNumberAndCanStillStepBack) {
  auto h = Settled(Row({{0, 10, 3}}));
  // The hand asks for nine steps but three units allow two: the piece holds 3 on column 0, 2 on
  // column 1 and 1 on column 2.
  h->Run("press 0 0 10\ndrag 0 9 10\nwait 0.5");
  game::M_Stack& p = Piece(*h, 1);
  EXPECT_EQ(ActiveXs(*h, 10), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(p.StackNumber, 1);
  EXPECT_EQ(p.StackNumberText->text, "");
  EXPECT_EQ(Record(*h, 2, 10).QueueInt, 1);
  // From a cell it holds one unit on, a step back is still allowed. The hand went on to
  // (9, 10) while the piece stayed, so one cell back from there is one step.
  h->Run("drag 0 8 10\nwait 0.5");
  EXPECT_EQ(ActiveXs(*h, 10), (std::vector<int>{0, 1}));
  EXPECT_EQ(p.StackNumber, 2);
  EXPECT_EQ(p.StackNumberText->text, "2");
}

TEST(StackPlay, ThePieceEndsOnTheCellTheHandEndsOnHoweverTheViewIsFramed) {
  struct Case {
    const char* what;
    int width, rows;
    float rotation;
  } cases[] = {
      {"a short row", 10, 1, 0},
      {"a wide board seen from further away", 20, 12, 0},
      {"a board turned half round", 10, 1, 180},
  };
  for (const Case& c : cases) {
    TestLevel l = Row({{1, 10, 6}}, c.width);
    // Rows are added upward from y = 11: 12 rows fill y = 11 to 21, and a single row adds nothing.
    for (int y = 11; y < 10 + c.rows; ++y)
      for (int x = 0; x < c.width; ++x) l.cells.push_back({x, y, D});
    l.rotation = c.rotation;
    auto h = Settled(l);
    game::M_Stack& p = Piece(*h, 1);
    h->Run("press 0 1 10");
    // The hand skips from 3 to 5 and turns back to 4, so several steps in one drag and a step back
    // are both covered. Column 6 is five steps from the start, the most that six units allow.
    for (int x : {2, 3, 5, 4, 6}) {
      h->Run("drag 0 " + std::to_string(x) + " 10");
      EXPECT_EQ(p.CurrentPosVector, engine::Vec2(x, 10)) << c.what << ", hand over " << x;
    }
    h->Run("release\nwait 0.5");
    EXPECT_EQ(ActiveXs(*h, c.width), (std::vector<int>{1, 2, 3, 4, 5, 6})) << c.what;
    // On a turned board the number turns with the view, so it still reads upright.
    EXPECT_NEAR(p.StackNumberText->transform().right().x, c.rotation == 180 ? -1 : 1, 1e-4) << c.what;
  }
}

TEST(StackPlay, ASlowDragOfFourAndAHalfUnitsQueuesThreeStepsThatPlayInTurnEachChecked) {
  auto h = Settled(Row({{0, 10, 5}}));
  game::M_Stack& p = Piece(*h, 1);
  // When the piece reaches cells 1, 2 and 3.
  std::vector<double> arrivals;
  auto watch = [&] {
    if (arrivals.size() == 3) return;
    // Arrival is judged by the piece's position on screen, as CurrentPosVector runs ahead of the
    // movement. With n arrivals noted, the next cell to watch is column n + 1.
    const float x = h->Cell(0, static_cast<int>(arrivals.size()) + 1, 10).transform().position().x;
    if (std::fabs(p.transform().position().x - x) < 1e-4f) arrivals.push_back(h->Now());
  };
  h->Run("press 0 0 10");
  const double start = h->Now();
  // Under 1.5 units per fixed step, yet a step every two of them: faster than a step plays.
  DragOnPlane(*h, {4.7f, 0, 0}, 6, watch);
  EXPECT_EQ(p.CurrentPosVector, engine::Vec2(3, 10));  // the rules act at once
  EXPECT_FALSE(p.EventList.empty());
  // StepUntil gives -1 when time runs out, so a result of 0 or more means the condition held. An
  // empty queue alone is not enough, because the last step may still be playing.
  ASSERT_GE(h->StepUntil([&] {
    watch();
    return arrivals.size() == 3 && p.EventList.empty() && !p.isRunning;
  }),
            0);
  // The first gap is measured from the press, the later ones from the arrival before; the small
  // allowance covers rounding.
  for (std::size_t i = 0; i < arrivals.size(); ++i)
    EXPECT_GE(arrivals[i] - (i == 0 ? start : arrivals[i - 1]), game::M_Stack::kStepSeconds - 1e-6) << i;
  h->Wait(0.1);
  EXPECT_EQ(ActiveXs(*h, 10), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(p.StackNumber, 2);
  // Each step switches its cell and then checks the board, which plays the next note of the run.
  EXPECT_EQ(h->Sounds(), (std::vector<std::string>{"Open", "Open", "1", "Open", "2", "Open", "3"}));
}

TEST(StackPlay, TheSameTravelInOneFixedStepMakesOneStep) {
  auto h = Settled(Row({{0, 10, 5}}));
  h->Run("press 0 0 10");
  // This is more than three times 1.5 units, but it arrives in one fixed step, so it earns one
  // step where the slow drag above earned three.
  DragOnPlane(*h, {4.55f, 0, 0}, 1);
  h->Wait(0.5);
  EXPECT_EQ(Piece(*h, 1).CurrentPosVector, engine::Vec2(1, 10));
  EXPECT_EQ(ActiveXs(*h, 10), (std::vector<int>{0, 1}));
  EXPECT_EQ(Notes(*h), 1);
}

TEST(StackPlay, ADragTowardJustUnderDirectionZeroUsesTheLastEntryAsZero) {
  TestLevel l = Row({{1, 10, 4}});
  for (int x = 0; x < 10; ++x) l.cells.push_back({x, 11, D});
  auto h = Settled(l);
  const engine::Vec3 from = h->Cell(0, 1, 10).transform().position();
  const engine::Vec3 to = h->Cell(0, 5, 11).transform().position();
  // atan2 returns -180 to 180 degrees, so a negative angle is moved up by 360 to compare it with
  // directions counted from 0. The target lies several columns across but only one row over, which
  // puts the angle just under 360.
  float a = std::atan2(to.z - from.z, to.x - from.x) * 180.0f / 3.14159265f;
  if (a < 0) a += 360;
  ASSERT_GT(a, 330);  // nearer 360 than 300
  h->Run("press 0 1 10\ndrag 0 5 11\nwait 0.5");
  // Four units allow three steps, all in direction 0, so the piece stops at column 4 of its own
  // row and never enters row 11.
  EXPECT_EQ(Piece(*h, 1).CurrentPosVector, engine::Vec2(4, 10));
  EXPECT_EQ(ActiveXs(*h, 10), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_FALSE(h->Cell(0, 2, 11).ActiveBool);
}

TEST(StackPlay, StepsOntoOccupiedOrUndrawableCellsAreRefused) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> kinds;
    std::vector<TestStack> others;
  } cases[] = {
      {"another piece's trail", {}, {{4, 10, 2}}},
      {"a not-drawable cell", {{4, N}}, {}},
      {"a clue", {{4, C}}, {}},
  };
  for (const Case& c : cases) {
    std::vector<TestStack> stacks{{3, 10, 3}};
    // The blocking piece is appended after the dragged one, so the dragged piece keeps id 1 and
    // the blocker gets id 2, the FillID expected on (4,10) below.
    stacks.insert(stacks.end(), c.others.begin(), c.others.end());
    auto h = Settled(Row(stacks, 10, c.kinds));
    h->Run("press 0 3 10\ndrag 0 8 10\nwait 0.5");
    // Free cells lie beyond the blocked one, yet the piece must not jump to them, and a refused
    // step must cost no unit.
    EXPECT_EQ(Piece(*h, 1).CurrentPosVector, engine::Vec2(3, 10)) << c.what;
    EXPECT_EQ(Piece(*h, 1).StackNumber, 3) << c.what;
    EXPECT_EQ(Record(*h, 4, 10).FillID, c.others.empty() ? 0 : 2) << c.what;
  }
}

TEST(StackPlay, ACellTwoBackAlongTheOwnTrailIsRefused) {
  TestLevel l = Row({{1, 10, 4}});
  for (int x = 0; x < 10; ++x) l.cells.push_back({x, 11, D});
  auto h = Settled(l);
  game::M_Input& input = h->input();
  // Stands in for a press: StackMove acts on the touched piece, which has to be set first and is
  // cleared again at the end.
  input.TouchedStackObject = input.StackObjects.at(0);
  input.StackMove(h->Cell(0, 2, 10));  // direction 0
  // (2, 10) even: direction 240 is (2, 11), whose neighbour (1, 10) is two back.
  input.StackMove(h->Cell(0, 2, 11));
  ASSERT_EQ(Piece(*h, 1).CurrentPosVector, engine::Vec2(2, 11));
  // The trail holds 4 on (1,10), 3 on (2,10) and 2 on (2,11). Though (1,10) is a neighbour, its
  // count is two higher, and only the cell one higher is a step back.
  input.StackMove(h->Cell(0, 1, 10));
  EXPECT_EQ(Piece(*h, 1).CurrentPosVector, engine::Vec2(2, 11));
  EXPECT_EQ(Record(*h, 1, 10).QueueInt, 4);
  EXPECT_EQ(Record(*h, 2, 11).QueueInt, 2);
  input.TouchedStackObject.Reset();
}

TEST(StackPlay, AStepBackReturnsTheUnitAndTheSegment) {
  auto h = Settled(Row({{0, 10, 3}}));
  h->Run("press 0 0 10\ndrag 0 1 10\nwait 0.3");
  game::M_Stack& p = Piece(*h, 1);
  ASSERT_EQ(p.CurrentPosVector, engine::Vec2(1, 10));
  // Kept so that the check after the step back can tell that this very segment returned, not a new
  // one like it.
  const engine::Ref<engine::GameObject> left = Record(*h, 0, 10).StachMesh;
  ASSERT_TRUE(left);
  EXPECT_EQ(p.StackMeshLayer->transform().childCount(), 3);  // two segments and the number
  h->Run("drag 0 0 10\nwait 0.3");
  EXPECT_EQ(p.CurrentPosVector, engine::Vec2(0, 10));
  EXPECT_FALSE(h->Cell(0, 1, 10).ActiveBool);
  EXPECT_TRUE(h->Cell(0, 0, 10).ActiveBool);
  EXPECT_EQ(p.StackNumber, 3);
  // The segment belongs either to a cell or to the piece, so the cell must let go of it when it
  // goes back.
  EXPECT_FALSE(Record(*h, 0, 10).StachMesh);
  EXPECT_FALSE(Record(*h, 1, 10).isFill);
  EXPECT_EQ(Record(*h, 1, 10).QueueInt, 0);
  ASSERT_EQ(p.StackMeshLayer->transform().childCount(), 4);
  EXPECT_EQ(&p.StackMeshLayer->transform().GetChild(0).gameObject(), left.Get());
  h->Wait(0.1);
  // Back on its start, the piece shows no connector: none points at the cell given up.
  for (engine::Transform* seg : p.StackMeshLayer->transform().children()) {
    // The number is also a child of this layer and has no M_StackMesh, so it is passed over.
    if (auto* mesh = seg->gameObject().GetComponent<game::M_StackMesh>()) {
      EXPECT_FALSE(mesh->Line->activeSelf() || mesh->Dot1->activeSelf() || mesh->Dot2->activeSelf());
    }
  }
}

TEST(StackPlay, AStepBackOffAStraightRunKeepsOnlyTheConnectorToTheTrail) {
  auto h = Settled(Row({{0, 10, 4}}));
  h->Run("press 0 0 10\ndrag 0 2 10\nwait 0.3");
  // This is the segment the piece left on (1,10) when it moved on to column 2. The reference is
  // used again after the segment has gone back to the piece.
  auto& onOne = *Record(*h, 1, 10).StachMesh->GetComponent<game::M_StackMesh>();
  ASSERT_TRUE(onOne.Line->activeSelf()) << "a straight run shows a line";
  h->Run("drag 0 1 10\nwait 0.3");
  game::M_Stack& p = Piece(*h, 1);
  ASSERT_EQ(p.CurrentPosVector, engine::Vec2(1, 10));
  ASSERT_EQ(&p.StackMeshLayer->transform().GetChild(0).gameObject(), &onOne.gameObject());
  EXPECT_FALSE(onOne.Line->activeSelf());
  EXPECT_FALSE(onOne.Dot2->activeSelf()) << "nothing toward the cell given up";
  EXPECT_TRUE(onOne.Dot1->activeSelf()) << "the link back to the trail stays";
  EXPECT_EQ(onOne.ConnectorAngle(game::M_StackMesh::kFromChild), 240);
  // On column 1 the piece holds three segments; this second one lies above the returned one and
  // has no link to show.
  auto& above = *p.StackMeshLayer->transform().GetChild(1).gameObject().GetComponent<game::M_StackMesh>();
  EXPECT_FALSE(above.Dot1->activeSelf() || above.Dot2->activeSelf() || above.Line->activeSelf());
}

TEST(StackPlay, ALevelIsSolvedOnlyWhenTheTrailsCoverEveryDrawableCell) {
  for (int units : {2, 3}) {
    // Three drawable cells, then not-drawable ones to drag over.
    auto h = Settled(Row({{0, 10, units}}, 7, {{3, N}, {4, N}, {5, N}, {6, N}}));
    // Two units cover columns 0 and 1 and leave column 2 off, so play goes on; three units cover
    // every drawable cell. The cells past column 2 only give the hand somewhere to go.
    h->Run("press 0 0 10\ndrag 0 6 10\nrelease\nwait 3");
    EXPECT_EQ(h->Report()["state"], units == 3 ? "success" : "playing") << units;
  }
}

/// The cells a piece passes going `steps` times in drag direction `direction` from (x, y).
std::vector<game::GridPos> RunCells(game::GridPos from, int direction, int steps) {
  // The start is included, so `steps` steps give `steps` + 1 cells.
  std::vector<game::GridPos> cells{from};
  for (int i = 0; i < steps; ++i) {
    game::GridPos p = cells.back();
    // The column shift of a diagonal step depends on the row's parity, so it is read afresh for
    // each step. From (2,10), direction 60 gives (3,9), (3,8), (4,7), (4,6).
    const bool even = p.y % 2 == 0;
    switch (direction) {
      case 0:
        p = {p.x + 1, p.y};
        break;
      case 60:
        p = even ? game::GridPos{p.x + 1, p.y - 1} : game::GridPos{p.x, p.y - 1};
        break;
      default:
        p = even ? game::GridPos{p.x + 1, p.y + 1} : game::GridPos{p.x, p.y + 1};
        break;  // 300
    }
    cells.push_back(p);
  }
  return cells;
}

TEST(StackPlay, StraightRunsAlongZeroAndSixtyJoinTheirMiddleSegmentIntoALine) {
  for (int direction : {0, 60, 300}) {
    const auto cells = RunCells({2, 10}, direction, 4);
    // The board has no cells but those of the run, so the piece can reach the last one only by
    // going straight. Five units are just enough for the four steps.
    TestLevel l{"Stacks", 6, {}};
    for (const auto& c : cells) l.cells.push_back({c.x, c.y, D});
    l.stacks = {{2, 10, 5}};
    auto h = Settled(l);
    h->Run("press 0 2 10\ndrag 0 " + std::to_string(cells[4].x) + " " + std::to_string(cells[4].y) + "\nwait 0.5");
    ASSERT_EQ(Piece(*h, 1).CurrentPosVector, engine::Vec2(cells[4].x, cells[4].y)) << direction;
    // The segment left on the middle cell of the run, and the one on the first.
    auto& middle = *Record(*h, cells[1].x, cells[1].y).StachMesh->GetComponent<game::M_StackMesh>();
    auto& first = *Record(*h, cells[0].x, cells[0].y).StachMesh->GetComponent<game::M_StackMesh>();
    // The middle segment shows either one line or both dots, never a mix; a run along 300 keeps
    // the dots.
    const bool line = direction != 300;
    EXPECT_EQ(middle.Line->activeSelf(), line) << direction;
    EXPECT_EQ(middle.Dot1->activeSelf(), !line) << direction;
    EXPECT_EQ(middle.Dot2->activeSelf(), !line) << direction;
    // The first segment has a link onward but none behind it, so Dot2 alone shows whatever the
    // direction.
    EXPECT_FALSE(first.Line->activeSelf()) << direction;
    EXPECT_FALSE(first.Dot1->activeSelf()) << direction;
    EXPECT_TRUE(first.Dot2->activeSelf()) << direction;
  }
}

}  // namespace
}  // namespace play
