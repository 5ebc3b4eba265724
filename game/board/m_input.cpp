/*
 * Builds one grid of cells per part from the level bases, frames those grids with the main camera,
 * and turns pointer presses into switched cells and a judged board. StartFunc has to run before
 * the framing, the vision tests and the board check, because they walk the blockLists it fills. In
 * tap play the cells switch while the button is held, and the first open step after the release
 * ends the undo press and runs CheckGame once. GameCheck carries that between steps: it is false
 * while a press waits to be judged. CheckGame then advances CurrentPart and reports through
 * events.
 */
#include "game/board/m_input.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/utf8.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/text.hpp"
#include "game/board/block.hpp"
#include "game/board/material_holder.hpp"
#include "game/board/rules/board_framing.hpp"
#include "game/common/m_haptic.hpp"
#include "game/common/sound_seq.hpp"

namespace game {

Published<M_Input, PublishRule::FirstAlive> M_Input::I;

// The bounds test comes first, so a negative coordinate never reaches the unsigned casts.
Block* BlockLists::At(int x, int y) const {
  if (!InGrid({x, y})) return nullptr;
  return GridBlockList[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].Get();
}

void M_Input::Awake() { I.Publish(*this); }

void M_Input::OnDestroy() { I.Withdraw(*this); }

// The flag is set before the lookup, so a scene without haptics is asked once and not on each
// call.
M_Haptic* M_Input::Haptics() {
  if (!hapticsLooked_) {
    hapticsLooked_ = true;
    if (M_Haptic* h = M_Haptic::I()) haptics_ = h->ref<M_Haptic>();
  }
  return haptics_.Get();
}

Block* M_Input::CellAt(int part, int x, int y) const {
  if (part < 0 || part >= static_cast<int>(blockLists.size())) return nullptr;
  return blockLists[static_cast<std::size_t>(part)].At(x, y);
}

void M_Input::StartFunc() {
  // 1: the board parents in part order: child 0 of each level base under the builder.
  BlockParentObject.clear();
  engine::GameObject* bases = LevelBases.Get();
  if (bases) {
    // A base whose child 0 is missing or lacks the tag yields no part, so part numbers count the
    // accepted board parents, not the bases.
    for (engine::Transform* base : bases->transform().children())
      if (base->childCount() > 0 && base->GetChild(0).gameObject().CompareTag("BlockParent"))
        BlockParentObject.push_back(base->GetChild(0).gameObject().ref());
  }

  // 2-3: one grid per part.
  blockLists.clear();
  for (std::size_t p = 0; p < BlockParentObject.size(); ++p) {
    blockLists.emplace_back();
    // Valid for this pass only: the next emplace_back may move the stored parts.
    BlockLists& lists = blockLists.back();
    engine::Transform& parent = BlockParentObject[p]->transform();
    // BlockList and cells grow together, with an empty Ref for an object that has no Block. Index
    // i therefore means the same object in both, and listIndex depends on that.
    for (engine::Transform* child : parent.children()) {
      lists.BlockList.push_back(child->gameObject().ref());
      Block* b = child->gameObject().GetComponent<Block>();
      lists.cells.push_back(b ? b->ref<Block>() : engine::Ref<Block>{});
      if (b) {
        b->blockListsNumber = static_cast<int>(p);
        b->listIndex = static_cast<int>(lists.cells.size() - 1);
      }
    }
    for (std::size_t i = 0; i < lists.BlockList.size(); ++i) {
      auto& cell = lists.BlockList[i];
      Block* b = lists.cells[i].Get();
      if (!b) continue;
      const auto pos = ParseBlockName(cell->name());
      // A name that does not parse, or lies outside the grid, cannot be registered; the cell
      // stays on the board but no clue counts it.
      if (!pos || !InGrid(*pos)) {
        engine::LogError("level " + engine::Excerpt(settings.levelName) + ", cell \"" + engine::Excerpt(cell->name()) +
                         "\" of part " + std::to_string(p) +
                         ": the name is not x,y inside the 20 x 30 grid; the cell takes no part in the clues");
        continue;
      }
      // A cell at 3,7 goes to GridBlockList[3][7] and gets posVector {3, 7}; Registered is what
      // lets the board check judge it.
      lists.GridBlockList[static_cast<std::size_t>(pos->x)][static_cast<std::size_t>(pos->y)] = b->ref<Block>();
      b->posVector = {static_cast<float>(pos->x), static_cast<float>(pos->y)};
      b->Registered = true;
    }
    for (const auto& b : lists.cells)
      if (b) b->StartFunc();
    // Each cell's style is known from its set-up on.
    std::vector<PlacedCell> placed(lists.cells.size());
    // An unregistered cell keeps its default entry instead of being left out, so the table's
    // indices still match those of cells.
    for (std::size_t i = 0; i < placed.size(); ++i)
      if (const Block* b = lists.cells[i].Get(); b && b->Registered)
        placed[i] = {GridPos{b->X(), b->Y()}, b->BlockStyle};
    lists.neighbours = NeighbourTable(placed);
    for (const auto& b : lists.cells)
      if (b) b->SetNeededConnectionNumber();
    for (const auto& b : lists.cells)
      if (b && b->Drawable) b->transform().GetChild(Block::kSolutionMarkChild).gameObject().SetActive(false);
  }

  // 4: every level base may turn the view once.
  if (bases)
    for (engine::Transform* base : bases->transform().children())
      if (auto* holder = base->gameObject().GetComponent<MaterialHolder>()) holder->LevelRotateBool = true;

  // 5.
  if (blockLists.size() > 1) {
    // Set for unlockable levels too, which is why CheckGame tests both flags before it chooses how
    // a solved part is handled.
    MultiLevel = true;
    if (!UnlockAbleLevel) events->PartsSetUp(static_cast<int>(blockLists.size()));
  }

  // 6: an unlockable level opens part 0 only; the others wait behind back covers.
  if (UnlockAbleLevel && !blockLists.empty()) {
    for (auto& cell : blockLists[0].BlockList)
      if (Block* b = cell->GetComponent<Block>()) b->isGameStart = true;
    for (std::size_t p = 1; p < blockLists.size(); ++p)
      for (auto& cell : blockLists[p].BlockList)
        if (Block* b = cell->GetComponent<Block>()) engine::StartRoutine(*b, b->ReadyToUnlockLevel(false));
  }

  // 7.
  if (hardLevel.HardLevel) ShowHardLevelBar();

  // 8.
  if (StackControlPart) StackSetUp();
}

// The mover starts 550 units below its resting place, punches its scale there for 0.5 s, then
// slides up in 0.75 s. Without a mover the bar and the count still appear.
void M_Input::ShowHardLevelBar() {
  if (hardLevel.HardLevelBar) hardLevel.HardLevelBar->SetActive(true);
  if (hardLevel.MoveText) hardLevel.MoveText->SetText(std::to_string(hardLevel.HardLevelMoveNumber));
  engine::GameObject* mover = hardLevel.HardLevelBarMoveObject.Get();
  if (!mover) return;
  mover->transform().SetLocalPosition({0, -550, 0});
  engine::TweenManager& tweens = engine::Tweens(*this);
  // The callback runs after the punch, when the object may be gone, so it holds a Ref and tests
  // it.
  engine::Ref<engine::Transform> t = mover->transform().ref();
  tweens.PunchScale(mover->transform(), {0.4f, 0.4f, 0.4f}, 0.5f, 1, 0)
      .SetEase(engine::EaseType::Linear)
      .OnComplete([&tweens, t] {
        if (!t) return;
        t->SetLocalScale({1, 1, 1});
        tweens.LocalMove(*t, {0, 0, 0}, 0.75f).SetEase(engine::EaseType::InQuint);
      });
}

// Only the horizontal position of each cell's centre is tested, where 0 is the left edge of the
// view and 1 the right: 0.99 passes, 1.02 fails. Without a camera, or for a part that does not
// exist, the answer is true.
bool M_Input::VisionCheck(int x) const {
  const engine::render::Camera* cam = engine::render::Camera::Main(scene());
  if (!cam || x < 0 || x >= static_cast<int>(blockLists.size())) return true;
  for (const auto& cell : blockLists[static_cast<std::size_t>(x)].BlockList) {
    if (!cell) continue;
    const float vx = cam->WorldToViewportPoint(cell->transform().position()).x;
    if (vx < 0 || vx > 1) return false;
  }
  return true;
}

bool M_Input::VisionCheck() const {
  for (int p = 0; p < static_cast<int>(blockLists.size()); ++p)
    if (!VisionCheck(p)) return false;
  return true;
}

namespace {

std::vector<engine::Vec3> CellCentres(const std::vector<const BlockLists*>& parts) {
  std::vector<engine::Vec3> centres;
  for (const BlockLists* l : parts)
    for (const auto& cell : l->BlockList)
      if (cell) centres.push_back(cell->transform().position());
  return centres;
}

}  // namespace

// The view is computed from the camera's present tilt and field of view, the screen size, the hint
// and the hard-level bar, so a change to one of these needs another call. An ordinary level gets
// one pose per part and starts at pose 0; an unlockable one leaves CameraPoses alone.
void M_Input::CameraPosSetter() {
  engine::render::Camera* cam = engine::render::Camera::Main(scene());
  if (!cam) return;
  engine::Transform& ct = cam->transform();
  const FramingView view =
      PlayFramingView(ct.eulerAngles().x, cam->fieldOfView, {cam->screenSize(), HintShown, hardLevel.HardLevel});
  Framed = true;
  auto frame = [&](const std::vector<const BlockLists*>& parts) {
    const auto [lo, hi] = FaceBox(CellCentres(parts));
    return FrameBoard(lo, hi, view);
  };
  if (!UnlockAbleLevel) {
    CameraPoses.clear();
    for (const auto& part : blockLists) CameraPoses.push_back(frame({&part}));
    if (!CameraPoses.empty()) ct.SetPosition(CameraPoses[0]);
    return;
  }
  // An unlockable container shows all its parts at once.
  std::vector<const BlockLists*> all;
  for (const auto& l : blockLists) all.push_back(&l);
  ct.SetPosition(frame(all));
}

}  // namespace game

namespace game {

void M_Input::FixedUpdate() {
  if (GatesOpen()) {
    if (StackControlPart) {
      StackStep();
    } else {
      TapStep();
    }
  }
  // Outside the gates, so the hand follows the pointer even while input is closed.
  MoveHand();
}

void M_Input::TapStep() {
  const engine::Input& pointer = services().input;
  // A press released before this step (a touchpad's tap-to-click) still touches its cell once.
  if (pointer.GetMouseButton(0) || pointer.GetMouseButtonDown(0)) {
    GameCheck = false;
    const engine::render::Camera* cam = engine::render::Camera::Main(scene());
    if (!cam) return;
    const auto hit = services().physics.Raycast(cam->ScreenPointToRay(pointer.mousePosition()), 100.0f, BlockLayer);
    if (!hit) {
      // Leaving the board forgets the cell, so coming back to it within the same press switches it
      // again.
      TouchedBlock.Reset();
      return;
    }
    if (engine::GameObject* o = hit->gameObject.Get()) TouchCell(*o);
    return;
  }
  if (GameCheck) {
    TouchedBlock.Reset();
    return;
  }
  GameCheck = true;
  // The press is closed before the check, because a solved part clears the history. TouchedBlock
  // is reset only afterwards, since CheckGame reads it to choose the tap note.
  undo_.EndPress();
  CheckGame();
  TouchedBlock.Reset();
}

// TouchedBlock stops a held press from switching one cell on each step: ten steps over the same
// mesh make one switch. Dragging from one cell to a second and back switches the first twice.
void M_Input::TouchCell(engine::GameObject& o) {
  Block* cell = Block::OfMesh(o);
  if (TouchedBlock.Get() == &o || !cell || !TapReaches(cell->isGameStart, cell->Flipped)) return;
  TouchedBlock = o.ref();
  // Recorded before the switch, so that the undo step holds the state the cell had before the
  // press.
  if (cell->Drawable) undo_.Record({{cell->blockListsNumber, cell->listIndex}, cell->ActiveBool, hardLevel.HardLevel});
  cell->ChangeSituation();
  if (!hardLevel.HardLevel || !cell->Drawable) return;
  // Only drawable cells cost a move. A count of 1 drops to 0 here and the level fails at once,
  // without waiting for the release.
  --hardLevel.HardLevelMoveNumber;
  if (hardLevel.MoveText) hardLevel.MoveText->SetText(std::to_string(hardLevel.HardLevelMoveNumber));
  if (hardLevel.HardLevelMoveNumber > 0) return;
  IsGameEnded = true;
  // No board check follows the last move; its clues still show it.
  RecountClues();
  events->Failed("No More Moves");
  if (hardLevel.MoveText) hardLevel.MoveText->SetText("0");
}

void M_Input::RecountClues() {
  for (const BlockLists& lists : blockLists)
    for (const engine::Ref<Block>& cell : lists.cells)
      if (Block* b = cell.Get(); b && b->Registered && b->Number) b->CheckSituation(lists, StackControlPart);
}

void M_Input::CheckGame() {
  BoardCheck check;
  for (int p = 0; p < static_cast<int>(blockLists.size()); ++p) {
    const BlockLists& lists = blockLists[static_cast<std::size_t>(p)];
    for (const engine::Ref<Block>& cell : lists.cells) {
      Block* b = cell.Get();
      if (!b || !b->Registered) continue;
      // Every cell of the list is of part p (the set-up numbered it so).
      const bool satisfied = b->CheckSituation(lists, StackControlPart);
      check.Add(satisfied, OverFull(b->Kind(), b->CurrentConnectionNumber, b->ConnectionNumber));
    }
    // The tally runs on across parts, so this means that parts 0 to p are satisfied, not part p
    // alone.
    const bool all = check.allSatisfied;
    if (MultiLevel && !UnlockAbleLevel && all && p == CurrentPart) {
      // Raised inside the loop, so one check can pass several parts: with parts 0 and 1 both
      // satisfied, p = 0 sets 1 and p = 1 then sets 2.
      CurrentPart = p + 1;
      undo_.Clear();
      // The last part has no next pose, so the camera stays, but PartSolved is still sent.
      if (p + 1 < static_cast<int>(CameraPoses.size())) OnPartSolved(p + 1);
      events->PartSolved();
    }
    if (UnlockAbleLevel && all && p == CurrentPart) {
      CurrentPart = p + 1;
      undo_.Clear();
      OnUnlockablePartSolved(p);
    }
  }
  // The note depends on whether the count of over-full clues rose: from 2 to 2 passes true, from 2
  // to 3 false. FalseBlockNumber must therefore still hold the previous count here and be updated
  // after.
  if (engine::GameObject* touched = TouchedBlock.Get()) {
    const Block* b = Block::OfMesh(*touched);
    if (b && b->Drawable)
      if (SoundSeq* seq = SoundSeq::I.Get()) seq->Tap(check.overFull <= FalseBlockNumber);
  }
  FalseBlockNumber = check.overFull;
  if (check.Solved() && !UnlockAbleLevel) events->Solved();
}

void M_Input::MoveHand() {
  if (!HandInput || !HandImage) return;
  const engine::Input& pointer = services().input;
  if (!HandImage->activeSelf()) HandImage->SetActive(true);
  HandImage->transform().SetPosition(pointer.mousePosition());
  engine::TweenManager& tweens = engine::Tweens(*this);
  if (pointer.GetMouseButtonDown(0)) tweens.Scale(HandImage->transform(), {0.9f, 0.9f, 0.9f}, 0.1f);
  if (pointer.GetMouseButtonUp(0)) tweens.Scale(HandImage->transform(), {1, 1, 1}, 0.1f);
}

}  // namespace game
