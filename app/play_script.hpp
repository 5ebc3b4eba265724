// PlayScript: headless play commands, one per line, driven through the real pointer and camera.
#pragma once

#include <istream>
#include <optional>
#include <string>

#include "engine/platform/runtime.hpp"

namespace app {

/// Commands:
///   tap P X Y      press on cell (X, Y) of part P, hold one fixed step, release, one more step
///   press P X Y    press, or slide while pressed, onto that cell and hold one fixed step
///   release        release the pointer and run one fixed step
///   drag P X Y     while pressed, slide to cell (X, Y) of part P, one fixed step per move, each
///                  move under 1.5 units on the drag plane (a stack piece steps once per 1.5)
///   wait S         advance S seconds of game time
///   key W          the W key goes down (for one frame)
///   click NAME     click the interface button whose object is named NAME
///   screenshot F   write the current frame to F
///   type TEXT      type TEXT (all after "type " up to the end or a '#') into the focused field
/// '#' starts a comment; blank lines are skipped. Each frame is one fixed step (0.02 s).
class PlayScript {
 public:
  explicit PlayScript(engine::Runtime& runtime) : runtime_(runtime) {}

  /// Runs every line; stops at the first bad one. Returns the error ("line 3: ...") or none.
  std::optional<std::string> Run(std::istream& in);
  /// One line; throws std::runtime_error with the reason when it cannot be done.
  void RunLine(const std::string& line);

  /// A screen point whose ray reaches the visible mesh of cell (x, y) of `part` (the top face,
  /// or nearer its far edge when a raised neighbour hides the middle); none when every tried point
  /// is hidden. Throws when there is no such cell.
  std::optional<engine::Vec2> VisiblePointOfCell(int part, int x, int y) const;

 private:
  /// The visible point, else the top face's middle (the touch lands where the player would aim).
  engine::Vec2 ScreenPointOfCell(int part, int x, int y) const;
  void Step();
  /// The slide of `drag`: along the drag plane when the pointer is over it, else on the screen.
  void DragTo(engine::Vec2 target);

  engine::Runtime& runtime_;
  bool pressed_ = false;
  engine::Vec2 pointer_{0, 0};
};

}  // namespace app
