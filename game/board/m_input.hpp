// M_Input: the board controller — the parts' grids, the board set-up, input and part state.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"
#include "engine/time/routine.hpp"
#include "engine/tween/gradient.hpp"
#include "game/board/board_events.hpp"
#include "game/board/rules/grid_rules.hpp"
#include "game/board/rules/neighbour_table.hpp"
#include "game/board/rules/undo_history.hpp"
#include "game/common/published.hpp"

namespace engine::ui {
class Text;
}

namespace game {

class Block;
class M_Haptic;

/// One part's cells: in board-parent child order (the level file's order), and by coordinates.
struct BlockLists {
  std::vector<engine::Ref<engine::GameObject>> BlockList;
  /// [x][y]; empty where no cell has those coordinates. A later cell with the same coordinates
  /// replaces an earlier one here (both stay in BlockList).
  std::array<std::array<engine::Ref<Block>, kGridHeight>, kGridWidth> GridBlockList{};
  /// The cell of each BlockList entry (none for an object without one), and who neighbours
  /// whom by those indices: both fixed at set-up, so the board check looks nothing up.
  std::vector<engine::Ref<Block>> cells;
  NeighbourTable neighbours;

  /// The cell at (x, y), or nullptr outside the grid or where there is none.
  Block* At(int x, int y) const;
};

/// Move-limit settings and display of a hard level.
struct HardLevelClass {
  bool HardLevel = false;
  int HardLevelMoveNumber = 0;
  engine::Ref<engine::GameObject> HardLevelBar;
  engine::Ref<engine::GameObject> HardLevelBarMoveObject;
  engine::Ref<engine::ui::Text> MoveText;
};

/// What the level controller gives the board before its set-up.
struct BoardSettings {
  engine::Gradient cellColors;  // sampled along y for a switched-on cell
  bool bombWarning = false;     // the first bomb level: every bomb pulses and wears a marker
  engine::Template bombMarker;
  std::string levelName;  // the file played, for messages
};

class M_Input : public engine::Component {
 public:
  /// The board controller of the scene.
  static Published<M_Input, PublishRule::FirstAlive> I;

  bool IsGameStart = false;
  bool IsGameEnded = false;
  bool IsAnimWait = false;
  std::uint32_t BlockLayer = 0;  // authored: layers hit by the tap ray
  std::vector<engine::Ref<engine::GameObject>> BlockParentObject;
  HardLevelClass hardLevel;
  engine::Ref<engine::GameObject> TouchedBlock;
  bool GameCheck = true;
  int FalseBlockNumber = 0;
  bool MultiLevel = false;
  bool UnlockAbleLevel = false;
  std::vector<engine::Vec3> CameraPoses;
  /// CameraPosSetter has framed the board (a tutorial level keeps its authored pose instead).
  bool Framed = false;
  /// A hint card is shown under the header: the framing keeps the board below it.
  bool HintShown = false;
  int CurrentPart = 0;
  bool CameraAnimPart = false;
  bool FrontBlockColored = false;        // authored
  bool NumberFrontBlockColored = false;  // authored
  bool Melodili = false;                 // authored
  std::vector<BlockLists> blockLists;
  std::vector<engine::Ref<engine::GameObject>> StackObjects;
  bool StackControlPart = false;
  std::uint32_t StackLayer = 0;  // authored
  std::uint32_t PlaneLayer = 0;  // authored
  engine::Ref<engine::GameObject> TouchedStackObject;
  engine::Ref<engine::GameObject> TouchedMoveBlock;
  bool StackDragPart = false;
  engine::Vec3 lastInputPos{0, 0, 0};
  std::vector<int> DirectionAngles;  // authored
  bool HandInput = false;            // authored
  engine::Ref<engine::GameObject> HandImage;
  /// The object whose children are the level bases, one per part (child 0 of each: the board
  /// parent), set by the scene.
  engine::Ref<engine::GameObject> LevelBases;
  std::array<engine::Template, 3> BackCovers;  // an unlockable part's covers: triangle, square, hexagon
  engine::Template BombBlast;                  // authored: made where a bomb goes off
  BoardSettings settings;
  /// Where a solved or failed board is told; never null (by default nobody listens).
  std::shared_ptr<BoardEvents> events = std::make_shared<BoardEvents>();

  /// The board set-up: registers every cell in its part's grid, sets the cells up, computes the
  /// clues and prepares hard, unlockable and stack levels.
  void StartFunc();
  /// Frames the board with the main camera and fills CameraPoses.
  void CameraPosSetter();
  /// Every cell of part x lies horizontally inside the main camera's view.
  bool VisionCheck(int x) const;
  /// Every cell of every part does.
  bool VisionCheck() const;

  /// A multi-part level's part X - 1 is solved: it turns over and lifts, the camera jumps to part X.
  engine::Routine CameraMovementPart(int x);
  /// An unlockable level's part X is solved: it turns over and part X + 1 opens, or the level ends.
  engine::Routine UnlockAblePartChange(int x);
  /// The end-of-level animation: the cells turn over column by column, lift, the camera moves off.
  engine::Routine EndGameAllFlip();
  engine::Routine EndGameAllMovement();
  void CameraMovementEnd();

  /// The scene's haptics, looked up once per board; none when the scene holds none.
  M_Haptic* Haptics();

  /// The cell at (x, y) of part p, or nullptr.
  Block* CellAt(int part, int x, int y) const;

  /// The board check: recounts every clue, advances solved parts, requests the tap note and
  /// reports a solved level.
  void CheckGame();
  /// Pointer input is handled: play is open and no end, camera move or part change runs.
  bool GatesOpen() const { return IsGameStart && !IsGameEnded && !CameraAnimPart && !IsAnimWait; }

  /// The presses of tap play that can be taken back: none in a stack level (a piece is dragged
  /// back instead) or once the level has ended. A solved part locks what led to it.
  int UndoSteps() const;
  /// Undo may be pressed now: play is open, a step is there and no press is switching cells.
  bool CanUndo() const;
  /// Takes the last press back: its cells as they were before it, the clues recounted, a hard
  /// level's moves given back. Does nothing when CanUndo() does not hold.
  void Undo();

  /// The cell of part 0 next to the dragged piece in drag direction `direction` (0, 60 … 300),
  /// or nullptr.
  engine::GameObject* FindBlockToMove(int direction) const;
  /// The step rules: the dragged piece moves on to `blockObject` or steps back onto it.
  void StackMove(Block& blockObject);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;

 private:
  /// The move-limit bar slides in.
  void ShowHardLevelBar();
  /// One fixed step of tap play while the gates are open.
  void TapStep();
  /// One fixed step of stack play while the gates are open: the drag of a stack piece.
  void StackStep();
  /// Board set-up of a stack level: numbers the pieces and sets each up.
  void StackSetUp();
  /// Switches the cell under the pointer if it is a new one; counts the move of a hard level.
  void TouchCell(engine::GameObject& hit);
  /// Every clue counts its switched-on neighbours again, so that it shows the board as it is;
  /// nothing is judged (the level has ended).
  void RecountClues();
  void MoveHand();
  void OnPartSolved(int next) { engine::StartRoutine(*this, CameraMovementPart(next)); }
  void OnUnlockablePartSolved(int solved) { engine::StartRoutine(*this, UnlockAblePartChange(solved)); }

  /// The presses of this level, for Undo.
  UndoHistory undo_;
  engine::Ref<M_Haptic> haptics_;
  bool hapticsLooked_ = false;
  /// Part moves started and not yet landed; the last one to land reopens input.
  int partMovesRunning_ = 0;
};

}  // namespace game
