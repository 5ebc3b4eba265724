// M_Input: the drag of stack pieces in a stack level.
#include <cmath>
#include <optional>

#include "engine/input/input.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "game/board/block.hpp"
#include "game/board/drag_plane.hpp"
#include "game/board/m_block_stack.hpp"
#include "game/board/m_input.hpp"
#include "game/board/m_stack.hpp"

namespace game {
namespace {

constexpr float kRayLength = DragPlane::kRayReach;

/// The hexagon neighbour in drag direction `direction` (degrees), whatever the board's style.
std::optional<GridPos> NeighbourInDirection(GridPos p, int direction) {
  // Even rows sit half a cell to the right of odd ones, so the diagonal steps depend on the parity
  // of y while 0 and 180 do not. From (2, 2) direction 60 leads to (3, 1), but from (2, 1) it
  // leads to (2, 0). Directions 240 and 300 raise y.
  const bool even = p.y % 2 == 0;
  switch (direction) {
    case 0:
      return GridPos{p.x + 1, p.y};
    case 60:
      return even ? GridPos{p.x + 1, p.y - 1} : GridPos{p.x, p.y - 1};
    case 120:
      return even ? GridPos{p.x, p.y - 1} : GridPos{p.x - 1, p.y - 1};
    case 180:
      return GridPos{p.x - 1, p.y};
    case 240:
      return even ? GridPos{p.x, p.y + 1} : GridPos{p.x - 1, p.y + 1};
    case 300:
      return even ? GridPos{p.x + 1, p.y + 1} : GridPos{p.x, p.y + 1};
    // An angle that is not one of the six exact values has no neighbour, and FindBlockToMove then
    // finds no cell.
    default:
      return std::nullopt;
  }
}

M_Stack* PieceOf(const engine::Ref<engine::GameObject>& o) { return o ? o->GetComponent<M_Stack>() : nullptr; }

}  // namespace

void M_Input::StackSetUp() {
  int id = 0;
  for (auto& piece : StackObjects)
    if (M_Stack* s = PieceOf(piece)) {
      // IDs count from 1 because StackMove writes 0 into FillID when a cell is released, so no
      // piece shares that value. The ID is set before StartFunc runs.
      s->StackObjectID = ++id;
      s->StartFunc();
    }
}

// Run once per step of the drag: a press picks up a piece, and each stretch of pointer travel over
// the drag plane becomes at most one cell move. Releasing the button clears the whole drag state.
void M_Input::StackStep() {
  const engine::Input& pointer = services().input;
  const engine::render::Camera* cam = engine::render::Camera::Main(scene());
  engine::physics::PhysicsWorld& physics = services().physics;
  if (!cam) return;
  const engine::Ray ray = cam->ScreenPointToRay(pointer.mousePosition());
  if (pointer.GetMouseButton(0)) {
    // A piece is picked up only while none is held, so a drag that passes over another piece keeps
    // the first one until release.
    if (const auto hit = physics.Raycast(ray, kRayLength, StackLayer); hit && !TouchedStackObject) {
      engine::GameObject* o = hit->gameObject.Get();
      engine::Transform* parent = o ? o->transform().parent() : nullptr;
      // The collider that is hit lies two levels below the piece: its parent's parent is the
      // object that is remembered.
      engine::Transform* piece = parent ? parent->parent() : nullptr;
      if (o && o->CompareTag("StackObject") && piece) {
        TouchedStackObject = piece->gameObject().ref();
        StackDragPart = true;
      }
    }
    // A zero vector means that the drag has no start point yet. The first plane hit of the press
    // supplies it, and the release branch sets it back to zero.
    if (glm::dot(lastInputPos, lastInputPos) < 1e-10f)
      if (const auto plane = physics.Raycast(ray, kRayLength, PlaneLayer)) lastInputPos = plane->point;
  } else {
    TouchedStackObject.Reset();
    TouchedMoveBlock.Reset();
    StackDragPart = false;
    lastInputPos = {0, 0, 0};
  }
  if (!StackDragPart) return;
  const auto plane = physics.Raycast(ray, kRayLength, PlaneLayer);
  // Shorter travel leaves lastInputPos alone, so slow movement adds up over several steps until it
  // reaches kStepTravel.
  if (!plane || glm::distance(lastInputPos, plane->point) < DragPlane::kStepTravel) return;
  const engine::Vec3 h = plane->point;
  // The angle is measured in the x-z plane. atan2 gives -180 to 180, so negatives are lifted by
  // 360: travel of (0.5, -0.866) gives -60, which becomes 300.
  float a = glm::degrees(std::atan2(h.z - lastInputPos.z, h.x - lastInputPos.x));
  if (a < 0) a += 360;
  // The start point moves on even if no cell is found or StackMove refuses, so the next attempt
  // needs a full kStepTravel again.
  lastInputPos = h;
  int k = 0;
  float best = 999;
  for (int i = 0; i < static_cast<int>(DirectionAngles.size()); ++i) {
    // The difference does not wrap around: at 350 degrees an entry of 0 counts as 350 away. On a
    // tie the earlier entry wins.
    const float d = std::fabs(static_cast<float>(DirectionAngles[static_cast<std::size_t>(i)]) - a);
    if (d < best) {
      best = d;
      k = i;
    }
  }
  // Index 6 stands for the same direction as index 0.
  if (k == 6) k = 0;
  // With no angles k is still 0, and indexing the empty list below would be out of bounds.
  if (DirectionAngles.empty()) return;
  engine::GameObject* target = FindBlockToMove(DirectionAngles[static_cast<std::size_t>(k)]);
  TouchedMoveBlock = target ? target->ref() : engine::Ref<engine::GameObject>();
  if (Block* b = target ? target->GetComponent<Block>() : nullptr) StackMove(*b);
}

engine::GameObject* M_Input::FindBlockToMove(int direction) const {
  const M_Stack* piece = PieceOf(TouchedStackObject);
  if (!piece) return nullptr;
  const GridPos at{static_cast<int>(piece->CurrentPosVector.x), static_cast<int>(piece->CurrentPosVector.y)};
  // A negative coordinate means the piece has no cell to start from, so there is no move.
  if (at.x < 0 || at.y < 0) return nullptr;
  const auto to = NeighbourInDirection(at, direction);
  if (!to) return nullptr;
  Block* b = CellAt(0, to->x, to->y);
  return b ? &b->gameObject() : nullptr;
}

// Moves the held piece by one cell, either onto a free cell or back along its own trail. The
// cells' state and the piece's position change here at once, while the step itself is queued in
// EventList.
void M_Input::StackMove(Block& blockObject) {
  M_Stack* piece = PieceOf(TouchedStackObject);
  if (!piece) return;
  const GridPos at{static_cast<int>(piece->CurrentPosVector.x), static_cast<int>(piece->CurrentPosVector.y)};
  // Reachable: a drawable hexagon neighbour of the piece's cell.
  bool reachable = false;
  for (const GridPos& n : Neighbours(6, at)) {
    const Block* c = CellAt(0, n.x, n.y);
    if (c && c->X() == blockObject.X() && c->Y() == blockObject.Y() && c->Drawable) reachable = true;
  }
  if (!reachable) return;
  Block* here = CellAt(0, at.x, at.y);
  M_BlockStack* cur = here ? here->gameObject().GetComponent<M_BlockStack>() : nullptr;
  M_BlockStack* tgt = blockObject.gameObject().GetComponent<M_BlockStack>();
  if (!cur || !tgt) return;
  // QueueInt counts down along the trail: a piece on a cell with 3 gives the next cell 2, then 1,
  // and from 1 it can go no further. The cell left behind keeps its fill and number, which is what
  // lets the piece step back.
  if (tgt->Free() && cur->QueueInt >= 2) {
    tgt->isFill = true;
    tgt->FillID = piece->StackObjectID;
    piece->EventList.push_back({M_Stack::kMoveOn, here->gameObject().ref(), blockObject.gameObject().ref()});
    piece->CurrentPosVector = blockObject.posVector;
    tgt->QueueInt = cur->QueueInt - 1;
  } else if (tgt->isFill && tgt->FillID == piece->StackObjectID && tgt->QueueInt == cur->QueueInt + 1) {
    cur->isFill = false;
    cur->FillID = 0;
    piece->EventList.push_back({M_Stack::kStepBack, here->gameObject().ref(), blockObject.gameObject().ref()});
    piece->CurrentPosVector = blockObject.posVector;
    cur->QueueInt = 0;
  }
}

}  // namespace game
