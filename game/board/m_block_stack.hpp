// M_BlockStack: the stack-fill record every cell of a stack level carries.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace game {

/// Which piece's trail holds the cell, the segment left on it, and the units the piece held here.
class M_BlockStack : public engine::Component {
 public:
  bool isFill = false;
  /// StackObjectID of the trail's piece; 0 = none.
  int FillID = 0;
  /// The segment the piece left here when it moved on.
  engine::Ref<engine::GameObject> StachMesh;
  /// Units the piece held while standing here; 0 once the cell is given up.
  int QueueInt = 0;

  bool Free() const { return !isFill && FillID == 0; }
};

}  // namespace game
