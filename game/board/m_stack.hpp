// M_Stack: a stack piece — its units, its start cell, and the queue of animated steps.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"
#include "engine/time/routine.hpp"

namespace engine::render {
class TextMesh;
}

namespace game {

/// Children: 0 the segment layer (the segments bottom first, then the number text), 1 an
/// object scaled to the units held, which holds the touch collider. The step rules act at once
/// (M_Input::StackMove); only the animation waits in EventList and plays one step at a time.
class M_Stack : public engine::Component {
 public:
  static constexpr float kSegmentHeight = 0.25f;
  static constexpr float kStepSeconds = 0.05f;

  enum : int { kMoveOn = 1, kStepBack = 2 };
  struct EventType {
    int EventTypeInt = 0;
    engine::Ref<engine::GameObject> lastBlockObject;
    engine::Ref<engine::GameObject> nextBlockObject;
  };

  int StackNumber = 0;
  engine::Color StackColor = engine::Color::White();
  engine::Template StackMeshPrefab;
  engine::Vec2 CurrentPosVector{0, 0};
  int StackObjectID = 0;
  engine::Ref<engine::GameObject> StackMeshLayer;
  engine::Ref<engine::render::TextMesh> StackNumberText;
  engine::Ref<engine::GameObject> lastStackMesh;
  std::vector<EventType> EventList;
  bool isRunning = false;
  bool isNumeratorRunning = false;

  /// Set-up, after StackObjectID is set: the segments in the piece's colour, the number, the
  /// start cell.
  void StartFunc();
  /// Takes the nearest cell of part 0 as the start cell and switches it on.
  void FindPosVector();
  engine::GameObject* FindClosestEnemy() const;
  engine::Routine EventListRunner();
  void RunEvent(int eventType, const engine::Ref<engine::GameObject>& last,
                const engine::Ref<engine::GameObject>& next);
  /// Leaves the bottom segment on `last` and slides onto `next`.
  void Move(engine::GameObject& last, engine::GameObject& next);
  /// Switches `last` off and slides back onto `next`, taking its segment back.
  void Collect(engine::GameObject& last, engine::GameObject& next);
  /// The connector angle from one cell toward another.
  static float CalculateAngle(const engine::GameObject& lastObject, const engine::GameObject& nextObject);

 protected:
  void FixedUpdate() override;

 private:
  void ShiftSegments(float dy);
  /// Switches the cell, makes it the touched cell and runs the board check.
  void SwitchAndCheck(engine::GameObject& cell);
};

}  // namespace game
