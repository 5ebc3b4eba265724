// BoardReframe: frames the board again when the window changes size.
#pragma once

#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace game {

class M_Input;

/// Watches the main camera's screen size. When it changes on a board that the framing rule
/// placed, the board is framed again for the new size and the camera set on the part in play,
/// so that a resized window never leaves the board cut off. A part move under way is let land
/// first; an ended level (its camera moving off) and a tutorial pose are left alone.
class BoardReframe : public engine::Component {
 public:
  engine::Ref<M_Input> board;

 protected:
  void Update() override;

 private:
  std::optional<engine::Vec2> seen_;
  bool pending_ = false;
};

}  // namespace game
