/*
 * Plays a text script against the running game by feeding pointer, key and text events and running
 * frames, so that the game meets them as input. Run reads the lines in turn, RunLine parses one
 * and acts on it, and the first exception ends the script as a message with its line number. Cells
 * are aimed at by casting camera rays at their meshes, while drags follow the board's drag plane.
 * The held pointer, its position and whether it is down, carries over from line to line, which is
 * why a drag needs an earlier press.
 */
#include "app/play_script.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/script_command.hpp"
#include "engine/core/utf8.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/board/block.hpp"
#include "game/board/m_input.hpp"

namespace app {

namespace {

// Climbs the parent chain starting at the object itself, so a hit on a label nested in a button
// counts as a hit on the button.
bool IsSelfOrInside(const engine::GameObject& object, const engine::GameObject& outer) {
  for (const engine::Transform* t = &object.transform(); t; t = t->parent())
    if (&t->gameObject() == &outer) return true;
  return false;
}

}  // namespace

void PlayScript::Step() { runtime_.Frame(engine::Time::kFixedDeltaTime); }

// A missing board, cell, camera or mesh throws; an empty result means only that all the tried
// points were hidden.
std::optional<engine::Vec2> PlayScript::VisiblePointOfCell(int part, int x, int y) const {
  const game::M_Input* input = game::M_Input::I.Get();
  if (!input) throw std::runtime_error("there is no board");
  const game::Block* cell = input->CellAt(part, x, y);
  if (!cell) {
    throw std::runtime_error("no cell (" + std::to_string(x) + ", " + std::to_string(y) + ") in part " +
                             std::to_string(part));
  }
  const engine::render::Camera* cam = engine::render::Camera::Main(runtime_.scene());
  if (!cam) throw std::runtime_error("there is no main camera");
  const engine::GameObject* mesh = cell->RealMesh.Get();
  if (!mesh) throw std::runtime_error("the cell has no mesh");
  engine::physics::PhysicsWorld& physics = runtime_.physics();
  const engine::Vec3 base = mesh->transform().position();
  // Tried in order, so the first visible one wins: the middle of the top, then points towards +z,
  // then the other sides, and last the mesh's own origin.
  const engine::Vec3 offsets[] = {{0, 0.25f, 0},     {0, 0.25f, 0.3f}, {0.25f, 0.25f, 0.25f}, {-0.25f, 0.25f, 0.25f},
                                  {0, 0.25f, -0.3f}, {0.3f, 0.25f, 0}, {-0.3f, 0.25f, 0},     {0, 0, 0}};
  for (const engine::Vec3& o : offsets) {
    const engine::Vec3 sp = cam->WorldToScreenPoint(base + o);
    const auto hit = physics.Raycast(cam->ScreenPointToRay({sp.x, sp.y, 0}), 100.0f, input->BlockLayer);
    // A hit on another mesh means that something covers this point, so only a hit on the cell's
    // own mesh is accepted.
    if (hit && hit->gameObject.Get() == mesh) return engine::Vec2{sp.x, sp.y};
  }
  return std::nullopt;
}

engine::Vec2 PlayScript::ScreenPointOfCell(int part, int x, int y) const {
  if (auto p = VisiblePointOfCell(part, x, y)) return *p;
  // No null checks are needed from here on: VisiblePointOfCell has just thrown if the board, cell,
  // camera or mesh was missing.
  const game::Block* cell = game::M_Input::I->CellAt(part, x, y);
  const engine::render::Camera* cam = engine::render::Camera::Main(runtime_.scene());
  const engine::Vec3 sp = cam->WorldToScreenPoint(cell->RealMesh->transform().position() + engine::Vec3(0, 0.25f, 0));
  return {sp.x, sp.y};
}

// Casts both ends of the slide onto the drag plane, cuts the stretch between them into short equal
// moves and runs one frame after each.
void PlayScript::DragTo(engine::Vec2 target) {
  // Well under the 1.5 units that make a step, so every step sees the travel since the last.
  constexpr float kMaxTravel = 0.4f;
  engine::Input& input = runtime_.input();
  const game::M_Input* board = game::M_Input::I.Get();
  const engine::render::Camera* cam = engine::render::Camera::Main(runtime_.scene());
  engine::physics::PhysicsWorld& physics = runtime_.physics();
  std::optional<engine::Vec3> from, to;
  if (board && cam) {
    if (auto h = physics.Raycast(cam->ScreenPointToRay({pointer_.x, pointer_.y, 0}), 100.0f, board->PlaneLayer))
      from = h->point;
    if (auto h = physics.Raycast(cam->ScreenPointToRay({target.x, target.y, 0}), 100.0f, board->PlaneLayer))
      to = h->point;
  }
  // Without a plane point for both ends there is no distance to divide, so the pointer jumps to
  // the target in a single move.
  if (!from || !to) {
    pointer_ = target;
    input.FeedPointerMove(pointer_);
    Step();
    return;
  }
  // A distance of 1.0 gives ceil(2.5) = 3 moves of about 0.33 each. A distance of 0 still gives
  // one move, so a drag takes at least one frame.
  const int moves = std::max(1, static_cast<int>(std::ceil(glm::distance(*from, *to) / kMaxTravel)));
  for (int i = 1; i <= moves; ++i) {
    // Mixing in world space keeps the moves equally long on the plane; equal steps on the screen
    // would not be, because of perspective. Counting from 1 skips the starting point, where the
    // pointer already is.
    const engine::Vec3 world = glm::mix(*from, *to, static_cast<float>(i) / static_cast<float>(moves));
    const engine::Vec3 sp = cam->WorldToScreenPoint(world);
    // The last move uses the target itself, not its projected copy, so rounding cannot shift where
    // the next line starts.
    pointer_ = i == moves ? target : engine::Vec2{sp.x, sp.y};
    input.FeedPointerMove(pointer_);
    Step();
  }
}

void PlayScript::RunLine(const std::string& raw) {
  using Kind = ScriptCommand::Kind;
  // The whole line is parsed before anything is fed, so a malformed line leaves the game and the
  // pointer untouched.
  const ScriptCommand c = ParseScriptLine(raw);
  engine::Input& input = runtime_.input();
  switch (c.kind) {
    case Kind::None:
      return;
    case Kind::Tap:
    case Kind::Press:
      pointer_ = ScreenPointOfCell(c.part, c.x, c.y);
      // A second press without a release slides the held pointer there in one move, where drag
      // would take many small ones.
      if (pressed_) {
        input.FeedPointerMove(pointer_);
      } else {
        input.FeedPointerDown(pointer_);
        pressed_ = true;
      }
      Step();
      // The release gets a frame of its own, so the game sees the pointer held for one step before
      // it goes up.
      if (c.kind == Kind::Tap) {
        input.FeedPointerUp(pointer_);
        pressed_ = false;
        Step();
      }
      return;
    case Kind::Drag:
      if (!pressed_) throw std::runtime_error("drag needs a held pointer (press first)");
      DragTo(ScreenPointOfCell(c.part, c.x, c.y));
      return;
    case Kind::Release:
      input.FeedPointerUp(pointer_);
      pressed_ = false;
      Step();
      return;
    case Kind::Wait:
      runtime_.Advance(c.seconds);
      return;
    case Kind::Key: {
      // The parser lets through only W and Escape, in either case of the first letter, so whatever
      // is not Escape here is W.
      const engine::Key key = c.text == "Escape" || c.text == "escape" ? engine::Key::Escape : engine::Key::W;
      input.FeedKeyDown(key);
      Step();
      // No frame follows the key's release here; it waits for the next frame that a later line
      // runs.
      input.FeedKeyUp(key);
      return;
    }
    case Kind::Click: {
      const std::string quoted = Quoted(c.text);
      engine::GameObject* target = runtime_.scene().Find(c.text);
      if (!target) throw std::runtime_error("no active object named " + quoted);
      const auto centre = runtime_.ui().ScreenCenterOf(*target);
      if (!centre) throw std::runtime_error(quoted + " is not on the screen");
      // The press must land on the object, as the player's would: on a page or a pop-up that is
      // not shown, or under another control, it would silently press something else or nothing.
      const engine::ui::Graphic* hit = runtime_.ui().Raycast(runtime_.scene(), *centre);
      // The topmost graphic may be a child of the named object, such as its caption, and still
      // belong to it.
      if (!hit || !IsSelfOrInside(hit->gameObject(), *target)) {
        const std::string landsOn = hit ? Quoted(hit->gameObject().name()) : "nothing";
        throw std::runtime_error(quoted + " is not shown: a press at its centre lands on " + landsOn);
      }
      input.FeedPointerDown(*centre);
      Step();
      input.FeedPointerUp(*centre);
      Step();
      return;
    }
    case Kind::Type:
      // As the keyboard would: the focused field takes the text on the next frame.
      if (!runtime_.ui().wantsTextInput()) throw std::runtime_error("no input field is focused (click one first)");
      input.FeedText(c.text);
      Step();
      return;
    case Kind::Resize:
      runtime_.ResizeWindow(c.x, c.y);
      Step();
      return;
    case Kind::Screenshot:
      if (!runtime_.Screenshot(c.text)) throw std::runtime_error("could not write " + engine::Excerpt(c.text));
      return;
  }
}

std::optional<std::string> PlayScript::Run(std::istream& in) {
  std::string line;
  // Blank and comment lines are counted too, so the number in an error matches the line in the
  // script.
  for (int n = 1; ReadScriptLine(in, line); ++n) {
    try {
      RunLine(line);
    } catch (const std::exception& e) {
      return "line " + std::to_string(n) + ": " + e.what() + " (" + engine::Excerpt(line) + ")";
    }
    // Quitting is checked after each line and is no error: the remaining lines are skipped and the
    // result is still none.
    if (runtime_.quitRequested()) break;  // the player quit the game: nothing more is played
  }
  return std::nullopt;
}

}  // namespace app
