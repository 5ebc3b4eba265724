// HomeScreenController: the home screen's path of level nodes in a scroll view, refreshed from the counters.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "game/common/singleton.hpp"
#include "game/ui/level_image_controller.hpp"

namespace engine {
class PrefStore;
}
namespace engine::ui {
class ScrollRect;
}

namespace game {

class HomeScreenController : public Singleton<HomeScreenController> {
 public:
  static constexpr float kSpacing = 300;
  static constexpr float kFirstNodeY = 600;

  engine::Ref<engine::ui::ScrollRect> scroll;
  /// The node of the last passed level first, then the nodes above it.
  std::vector<engine::Ref<LevelImageController>> nodes;
  /// Further passed nodes going down, authored hidden.
  std::vector<engine::Ref<LevelImageController>> downNodes;
  /// Normalised scroll position applied after each refresh.
  engine::Vec2 targetPosition{0.5f, 0};
  int currentLevel = 1;  // "MainLevelNumber" at the last refresh
  /// How the stored "MainLevelNumber" is read: the scene hands in the level choice's reading, so
  /// that the path shows the level the game plays (and never sums past an int). Unset: as stored.
  std::function<int(const engine::PrefStore&)> readLevelsPassed;

  /// What a tap on a node does, handed in by the scene build: a passed level is played again
  /// (false when it cannot be), the open node plays the level the sequence is at.
  std::function<bool(int number)> replayLevel;
  std::function<void()> playOpenLevel;

  /// Rebuilds the whole path from "MainLevelNumber".
  void UpdateNodes();
  /// A tap on a node (a press and release without a drag of the path): a passed level plays
  /// again, the open one plays, a locked one (or one that cannot be played) shakes.
  void TapNode(LevelImageController& node);

 protected:
  void Start() override;
};

}  // namespace game
