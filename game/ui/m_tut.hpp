// M_Tut: the tutorial hand of a tutorial stack level, pointing in turn at each piece with units left.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/routine.hpp"

namespace game {

class M_Tut : public engine::Component {
 public:
  static constexpr float kHandSeconds = 2.15f;

  /// One hand picture per stack piece, in the order of StackObjects.
  std::vector<engine::Ref<engine::GameObject>> Hands;
  /// The roots of the stack pieces (they carry M_Stack), found when enabled.
  std::vector<engine::Ref<engine::GameObject>> StackObjects;

  /// One hint cycle: each hand in turn for kHandSeconds, skipping pieces that are used up.
  engine::Routine Tutmanager();

  /// The index of the hand showing, if any.
  std::optional<int> shownHand() const;

 protected:
  void OnEnable() override;

 private:
  void CollectStackObjects();
  /// Cycle after cycle; a cycle that showed no hand is followed by a frame's pause.
  engine::Routine HintCycles();
  static void Show(const engine::Ref<engine::GameObject>& hand, bool on);

  bool cycleWaited_ = false;
};

}  // namespace game
