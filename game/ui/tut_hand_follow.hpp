// TutHandFollow: keeps each hand of the tutorial over its stack piece on the screen.
#pragma once

#include "engine/core/component.hpp"

namespace game {

/// On the tutorial object beside M_Tut; the hands are pictures on a screen canvas whose pivot is
/// the fingertip. A piece moves as it is dragged, so the hand is placed every frame.
class TutHandFollow : public engine::Component {
 protected:
  /// Starts each hand's endless press (a gentle shrink and back).
  void Start() override;
  void LateUpdate() override;
};

}  // namespace game
