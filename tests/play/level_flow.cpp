// Level-flow helpers for the end-to-end tests: frame waits, taps that find a visible point, solutions read from files.
#include "tests/play/level_flow.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "engine/store/json_record.hpp"
#include "engine/store/resource_folder.hpp"
#include "game/board/m_stack.hpp"
#include "game/levels/rules/level_type.hpp"

namespace play {
namespace {

// T cannot be deduced from the arguments, so callers name the record type themselves. A missing
// file throws here, so a test stops at once with the path instead of running on an empty record.
template <class T>
T ShippedConfig(const std::string& name) {
  const engine::ResourceFolder resources(engine::ResourceFolder::DefaultRoot());
  const auto text = resources.LoadText("config/" + name);
  if (!text) throw std::runtime_error("config/" + name + " is missing");
  return engine::ReadRecordFromText<T>(*text, name);
}

game::LevelType LevelFile(const engine::ResourceFolder& resources, const std::string& name) {
  const auto text = resources.LoadText("LevelJsons/" + name);
  if (!text) throw std::runtime_error("no level file LevelJsons/" + name);
  return engine::ReadRecordFromText<game::LevelType>(*text, name);
}

}  // namespace

// The condition is tested before each frame, so one that already holds costs no frame. Even with
// seconds at 0, one frame runs before the wait gives up.
bool WaitFor(PlayHarness& h, const std::function<bool()>& done, double seconds) {
  for (double t = 0; t <= seconds; t += engine::Time::kFixedDeltaTime) {
    if (done()) return true;
    h.runtime().Frame(engine::Time::kFixedDeltaTime);
  }
  // The loop ends on a frame, not on a test, so this catches a condition that the last frame made
  // true.
  return done();
}

bool Showing(PlayHarness& h, const std::string& name) { return h.runtime().scene().Find(name) != nullptr; }

void PlayFromMenu(PlayHarness& h) {
  if (Showing(h, "Cross")) h.Run("click Cross\nwait 1.1");
  h.Run("wait 0.1\nclick PlayButton");
}

// loadsBefore must be read before the action that leads to the next level. The count has to rise
// above it, or the old level's controller, already started, would end the wait at once.
game::M_Level& WaitForNextLevel(PlayHarness& h, int loadsBefore) {
  const bool started = WaitFor(
      h,
      [&] { return h.runtime().scene().loadCount() > loadsBefore && game::M_Level::I && game::M_Level::I->startRan(); },
      5);
  if (!started) throw std::runtime_error("the next level did not start");
  return h.level();
}

// Once the pointer is down, every way out goes through letGo, so no press is left held for later
// input. A trail of one cell just picks the piece up and puts it down, and returns true.
bool DragTrail(PlayHarness& h, const std::vector<game::GridPos>& trail) {
  if (trail.empty()) return false;
  const engine::render::Camera* cam = engine::render::Camera::Main(h.runtime().scene());
  if (!cam) return false;
  game::M_Input& input = h.input();
  const engine::Vec2 start{static_cast<float>(trail[0].x), static_cast<float>(trail[0].y)};
  const game::M_Stack* piece = nullptr;
  // Empty entries are skipped, and if several pieces stand on the cell the last one in the list is
  // taken.
  for (const auto& o : input.StackObjects)
    if (const auto* s = o ? o->GetComponent<game::M_Stack>() : nullptr; s && s->CurrentPosVector == start) piece = s;
  if (!piece) return false;
  // Press on a visible point of the piece's column: a piece in front may hide part of it.
  const engine::Vec3 top =
      piece->transform().position() +
      engine::Vec3(0, game::M_Stack::kSegmentHeight * static_cast<float>(piece->StackNumber - 1), 0);
  const engine::Vec3 centre = cam->WorldToScreenPoint(top);
  std::optional<engine::Vec2> press;
  // The search widens in square rings 4 pixels apart: ring 0 is the centre alone, ring 8 reaches
  // 32 pixels out along each axis. The first point that hits ends all three loops.
  for (int ring = 0; ring <= 8 && !press; ++ring)
    for (int i = -ring; i <= ring && !press; ++i)
      for (int j = -ring; j <= ring && !press; ++j) {
        // Only the ring's border is tried, since smaller rings covered its inside: ring 2 tests 16
        // of its 25 points.
        if (std::max(std::abs(i), std::abs(j)) != ring) continue;
        const engine::Vec2 p{centre.x + static_cast<float>(i) * 4, centre.y + static_cast<float>(j) * 4};
        const auto hit = h.runtime().physics().Raycast(cam->ScreenPointToRay({p.x, p.y, 0}), 100.0f, input.StackLayer);
        // The object hit must sit exactly two levels below the piece in the hierarchy; a ray that
        // meets another piece first does not count.
        const engine::Transform* t = hit && hit->gameObject ? hit->gameObject->transform().parent() : nullptr;
        if (t && t->parent() == &piece->transform()) press = p;
      }
  if (!press) return false;
  engine::Vec2 screen = *press;
  h.runtime().input().FeedPointerDown(screen);
  h.runtime().Frame(engine::Time::kFixedDeltaTime);
  // screen is captured by reference, so the release happens at the last point the pointer reached,
  // not where it was pressed.
  auto letGo = [&] {
    h.runtime().input().FeedPointerUp(screen);
    h.runtime().Frame(engine::Time::kFixedDeltaTime);
  };
  // The ray above only predicts the pick. What the game itself took hold of after the press frame
  // decides.
  if (input.TouchedStackObject.Get() != &piece->gameObject()) {
    letGo();
    return false;
  }
  constexpr float kPerStep = 0.25f;  // well under the 1.5 units of a step
  for (std::size_t i = 1; i < trail.size(); ++i) {
    const engine::Vec3 a = h.Cell(0, trail[i - 1].x, trail[i - 1].y).transform().position();
    const engine::Vec3 b = h.Cell(0, trail[i].x, trail[i].y).transform().position();
    // Height is dropped so the direction lies flat. Consecutive trail cells must differ, since a
    // zero vector has no direction to normalize.
    const engine::Vec3 u = glm::normalize(engine::Vec3(b.x - a.x, 0, b.z - a.z));
    // This is a copy taken anew for each leg, so pointer moves within the leg do not shift its
    // origin.
    const engine::Vec3 from = input.lastInputPos;
    const engine::Vec2 want{static_cast<float>(trail[i].x), static_cast<float>(trail[i].y)};
    bool stepped = false;
    // Ten moves of 0.25 reach 2.5 units, past the 1.5 of a step; a piece that has not moved by
    // then counts as blocked.
    for (int k = 1; k <= 10 && !stepped; ++k) {
      const engine::Vec3 sp = cam->WorldToScreenPoint(from + u * (kPerStep * static_cast<float>(k)));
      screen = {sp.x, sp.y};
      h.runtime().input().FeedPointerMove(screen);
      h.runtime().Frame(engine::Time::kFixedDeltaTime);
      stepped = piece->CurrentPosVector == want;
    }
    if (!stepped) {
      letGo();
      return false;
    }
  }
  letGo();
  return true;
}

// Press and release get a frame each, so the game sees them as separate states. True means the tap
// was delivered, not that the cell switched.
bool TapCell(PlayHarness& h, int part, int x, int y) {
  const auto p = app::PlayScript(h.runtime()).VisiblePointOfCell(part, x, y);
  if (!p) return false;
  h.runtime().input().FeedPointerDown(*p);
  h.runtime().Frame(engine::Time::kFixedDeltaTime);
  h.runtime().input().FeedPointerUp(*p);
  h.runtime().Frame(engine::Time::kFixedDeltaTime);
  return true;
}

// A failed ASSERT leaves only this function, so the caller goes on unless it checks for the
// failure itself.
void TapSolution(PlayHarness& h, const std::vector<std::vector<game::GridPos>>& parts, const std::string& name) {
  for (int p = 0; p < static_cast<int>(parts.size()); ++p) {
    for (const game::GridPos c : parts[static_cast<std::size_t>(p)]) {
      // The break leaves this part only; after the level's end, each later part breaks at its
      // first cell in the same way.
      if (h.level().state().IsEnd || h.input().CurrentPart > p) break;
      // A cell of an unlockable part takes taps once it has turned face up.
      ASSERT_TRUE(WaitFor(
          h, [&] { return h.input().GatesOpen() && h.Cell(p, c.x, c.y).isGameStart; }, 5))
          << name << ": part " << p << " does not open";
      ASSERT_TRUE(TapCell(h, p, c.x, c.y))
          << name << ": cell " << c.x << "," << c.y << " of part " << p << " cannot be tapped";
    }
    // The result is ignored on purpose: if the next part never opens, the assertion on its first
    // cell reports it.
    WaitFor(
        h, [&] { return h.level().state().IsEnd || (h.input().CurrentPart > p && h.input().GatesOpen()); }, 5);
  }
}

std::vector<std::vector<game::GridPos>> SolutionOf(const engine::ResourceFolder& resources, const std::string& name) {
  const game::LevelType file = LevelFile(resources, name);
  // A plain level is treated as its own single part, so both kinds go through the same loop.
  std::vector<std::string> parts = {name};
  if (file.MultiLevel == 1) parts = file.LevelNames;
  std::vector<std::vector<game::GridPos>> out;
  for (const std::string& partName : parts) {
    const game::LevelType part = partName == name ? file : LevelFile(resources, partName);
    std::vector<game::GridPos> cells;
    for (std::size_t i = 0; i < part.BlockName.size(); ++i) {
      // The three lists run in parallel, one entry per cell, and at() throws if a list is shorter
      // than BlockName.
      if (game::CellKindOf(part.BlockType.at(i)) != game::CellKind::Drawable || part.BlockSelectedOpenClose.at(i) != 1)
        continue;
      const auto pos = game::ParseBlockName(part.BlockName[i]);
      if (!pos) throw std::runtime_error(partName + ": cell name '" + part.BlockName[i] + "' is not x,y");
      cells.push_back(*pos);
    }
    // A part with no marked cells still adds an empty list, so the index stays the part number
    // TapSolution relies on.
    out.push_back(std::move(cells));
  }
  return out;
}

bool IsStackLevel(const engine::ResourceFolder& resources, const std::string& name) {
  return LevelFile(resources, name).BonusLevel == 1;
}

game::LevelLists ShippedLists() { return ShippedConfig<game::LevelLists>("level_lists"); }
game::LevelLoopInfo ShippedLoop() { return ShippedConfig<game::LevelLoopInfo>("level_loop"); }

TestLevel OneClueLevel(const std::string& name) {
  constexpr int D = 1, C = 3, B = 4;
  return {name, 4, {{5, 5, C}, {6, 5, D, true}, {4, 5, D}, {7, 5, B}}};
}

std::unique_ptr<PlayHarness> FirstBombLevelOfTheSequence() {
  // Taking the name of the first listed bomb level lets the file supplied below stand in for it.
  TestLevel level{ShippedLists().BombLevelPathString.at(0), 4, {{5, 5, 3}, {6, 5, 1, true}, {7, 5, 1}, {4, 5, 4}}};
  PlayOptions o;
  o.files = {{level.name, level.ToJson()}};
  o.prefs = {{"IsSoundActive", "1"}, {"LevelNumber", std::to_string(ShippedLoop().BombLevelStart - 1)}};
  auto h = std::make_unique<PlayHarness>(o);
  h->Run("wait 0.5");
  if (!h->input().IsGameStart) h->Run("click PlayButton\nwait 0.5");
  return h;
}

}  // namespace play
