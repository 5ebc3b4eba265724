// Block: one cell of a board — its kind, coordinates, clue counts, switching, bombs and display.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/board/rules/board_rules.hpp"

namespace engine::render {
class Material;
class Mesh;
struct Sprite;
class TextMesh;
}  // namespace engine::render
namespace engine::ui {
class Image;
}

namespace game {

struct BlockLists;
class MaterialHolder;

/// What the fail screen says when a bomb ended the level.
inline constexpr const char* kBombFailText = "A bomb went off!";

/// What a part of a cell draws. The clue layer and the bomb parts (the all-bombs sign with its
/// child, the bomb of the clue layer) show on few cells, so the template builds them bare and the
/// cell dresses them when it first shows them.
struct CellPartLook {
  std::shared_ptr<const engine::render::Mesh> mesh;
  std::shared_ptr<engine::render::Material> material;
  /// A flat picture instead of the mesh, lying on the part, in its own colours.
  std::shared_ptr<const engine::render::Sprite> sprite{};
};
struct CellPartLooks {
  CellPartLook allBombsSign, spark, bomb;
  /// The body's material of a cell that is not drawable, so it does not read as a clue; none:
  /// the template's.
  std::shared_ptr<engine::render::Material> notDrawable{};
  /// Gives a bare clue layer its shine (child 0) and fill image (child 1); returns the image.
  std::function<engine::Ref<engine::ui::Image>(engine::GameObject& clueLayer)> dressClueLayer;
};

/// Children of a cell, by index: 0 placeholder mesh, 1 cell body (0 the visible mesh with its
/// collider, 1 the number text, 3 the all-bombs sign; the back panel joins it as its last child at
/// set-up), 2 solution mark, 3 clue layer (0 shine effect, 1 fill image, 2 bomb), 4 back panel.
class Block : public engine::Component {
 public:
  static constexpr int kBodyChild = 1;
  static constexpr int kSolutionMarkChild = 2;
  static constexpr int kClueLayerChild = 3;
  static constexpr int kBackPanelChild = 4;
  /// How far a drawable cell sits sunk while off, and throughout stack play.
  static constexpr float kSunkDepth = 0.5f;
  static constexpr int kAllBombsSignChild = 3;  // of the body

  // Clue counts.
  int ConnectionNumber = 0;
  int NeighbourNumber = 0;
  int BombNumber = 0;
  int CurrentConnectionNumber = 0;

  // FakeMesh, RealMesh, EffectImage and BombObject are handed over by the template, or found by
  // child index at set-up.
  engine::Ref<engine::GameObject> FakeMesh;
  engine::Ref<engine::GameObject> RealMesh;
  engine::Ref<engine::render::TextMesh> NumberText;  // authored on the template
  engine::Vec2 posVector{0, 0};
  engine::Color DrawableColor = engine::Color::White();  // authored
  engine::Color ActiveColor;
  engine::Color NormalColor;
  std::shared_ptr<engine::render::Material> newMat;
  bool ActiveBool = false;
  engine::Vec3 posTarget{0, 0, 0};
  engine::Vec3 posTargetLast{10, 10, 10};
  std::shared_ptr<engine::render::Material> newMatEffect;
  engine::Ref<engine::GameObject> effectObject;
  engine::Ref<engine::ui::Image> EffectImage;
  engine::Ref<engine::GameObject> BombObject;
  engine::Color ManuelActiveColor = engine::Color::White();  // authored, or from the level file
  bool Drawable = false;
  bool NotDrawable = false;
  bool Number = false;
  bool Bomb = false;
  bool isGameStart = false;
  bool BombColorAnim = false;
  int BlockStyle = 0;
  engine::Vec3 NumberTextStartScale{1, 1, 1};
  engine::Vec3 NumberTextToScale{1.3f, 1.3f, 1.3f};
  int blockListsNumber = 0;
  bool Flipped = false;
  engine::Ref<engine::GameObject> fakeFlipObject;
  engine::Ref<engine::GameObject> backPanel;
  /// Its name placed it in its part's grid; an unplaced cell takes no part in clues or the check.
  bool Registered = false;
  /// Its index in its part's BlockList (and neighbour table).
  int listIndex = -1;
  /// The look of the parts built bare, shared by the cells of a template; none: all are dressed.
  std::shared_ptr<const CellPartLooks> partLooks;

  /// The kind the flags above encode.
  CellKind Kind() const;
  void SetKind(CellKind kind);

  /// Cell set-up, once per cell by the board set-up, before any clue is computed.
  void StartFunc();
  /// Clue cells: derives the clue number from the neighbours' solution marks.
  void SetNeededConnectionNumber();
  /// Recounts a clue's active neighbours; whether the cell is satisfied.
  bool CheckSituation();
  /// The same with its own part's lists and the level's kind at hand, as the board check has them.
  bool CheckSituation(const BlockLists& own, bool stackLevel);
  /// Switches a drawable cell (colour tween, sound, haptics); sets a live bomb off.
  void ChangeSituation();
  /// Shows a drawable cell switched on or off (its colour tween), with no sound, haptics or bomb:
  /// a switch taken back.
  void SetSwitched(bool on);
  void BombFunc();
  void BombEffectToConnections();
  void BombEffectToConnectionsShort(int x, int y);
  void BombEffect(const engine::Vec3& center);

  /// Turns the cell over (end of level, part change); a flipped cell ignores taps.
  void EndGameFlip();
  /// Lifts the cell through its configurable animation.
  void EndGameMovement();
  /// Hides the cell behind a back cover (false) or reveals it and makes it live (true).
  engine::Routine ReadyToUnlockLevel(bool ready);

  /// The cell whose visible mesh `mesh` is (it sits under the cell body, under the cell); none
  /// for any other object.
  static Block* OfMesh(const engine::GameObject& mesh);

  /// Grid coordinates as integers (posVector truncated).
  int X() const { return static_cast<int>(posVector.x); }
  int Y() const { return static_cast<int>(posVector.y); }
  /// The solution mark (child 2) is shown.
  bool SolutionMarked() const;
  engine::Transform* Body() const;

  // Display colours (out of 255).
  static engine::Color SatisfiedColor() { return engine::Color{3 / 255.0f, 192 / 255.0f, 0, 1}; }
  static engine::Color OverFullColor() { return engine::Color{1, 34 / 255.0f, 0, 1}; }
  static engine::Color NeededColor() { return engine::Color::White(); }
  static engine::Color BombWarningColor() { return engine::Color{214 / 255.0f, 63 / 255.0f, 63 / 255.0f, 1}; }

 protected:
  void Update() override;

 private:
  /// The grid of this cell's own part; none when the board controller has no such part.
  BlockLists* OwnLists() const;
  Block* CellAt(int x, int y) const;
  /// Calls `f(const Block&)` for each live neighbour, as its part's neighbour table lists them.
  template <class F>
  void ForEachNeighbour(const BlockLists& own, F&& f) const;
  MaterialHolder* OwnHolder() const;
  void StartShineAndPulse();
  /// Shows a bomb part, giving a bare one its look first.
  static void ShowPart(engine::GameObject& part, const CellPartLook* look);
  /// Shows the clue layer (child 3), dressing it first when it is bare.
  void ShowClueLayer(engine::GameObject& clueLayer);

  /// A cell thrown by a bomb falls for ever: far below where it was thrown from no camera sees
  /// it, and its body is stopped there, so that the scene comes to rest and is drawn no more.
  void StopWhenFallenAway();
  static constexpr float kFallenAway = 200;

  /// Update has moved the body once: from then on every new target is tweened to.
  bool bodyMoved_ = false;
  /// Thrown by a bomb from this height, and still falling.
  std::optional<float> thrownFrom_;
};

}  // namespace game
