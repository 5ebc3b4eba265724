// DontDestroy: the bootstrap object of scene 0; it outlives every level and loads the game scene.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/common/published.hpp"

namespace game {

class DontDestroy : public engine::Component {
 public:
  static Published<DontDestroy> I;
  /// True for the first game scene of an app run.
  bool firstOpen = true;
  /// Set once the player has been told that progress cannot be saved in this run.
  bool storeProblemShown = false;
  /// The next game scene starts play at once (PLAY was pressed on a menu with no level to play).
  bool playAtOnce = false;
  /// A passed level to play once in the next game scene, outside the sequence (a node of the
  /// home path): its number and its file. Kept in memory only, so a quit returns to the sequence.
  struct Replay {
    int number = 0;
    std::string name;
  };
  std::optional<Replay> replay;

  static constexpr int kTargetFrameRate = 120;
  static constexpr int kGameScene = 1;

 protected:
  void Awake() override;
};

}  // namespace game
