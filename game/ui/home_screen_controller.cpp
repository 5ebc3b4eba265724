/*
 * Lays out the path of level nodes, fills it from the stored progress and answers taps. Start only
 * places the nodes; UpdateNodes gives each one its offset from the current level, and TapNode
 * later decides by the place and number the node kept from that.
 */
#include "game/ui/home_screen_controller.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/services.hpp"
#include "engine/core/transform.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace game {

void HomeScreenController::Start() {
  engine::TweenManager& tweens = engine::Tweens(*this);
  // The nodes climb from kFirstNodeY, at 600, 900, 1200; the down nodes continue below it, at 300,
  // 0, -300.
  for (std::size_t i = 0; i < nodes.size(); ++i)
    tweens.LocalMoveY(nodes[i]->transform(), kFirstNodeY + kSpacing * static_cast<float>(i), 0);
  for (std::size_t i = 0; i < downNodes.size(); ++i)
    tweens.LocalMoveY(downNodes[i]->transform(), kFirstNodeY - kSpacing * static_cast<float>(i + 1), 0);
}

void HomeScreenController::UpdateNodes() {
  const engine::PrefStore& prefs = services().prefs;
  currentLevel = readLevelsPassed ? readLevelsPassed(prefs) : prefs.GetInt("MainLevelNumber");
  engine::Log("Update Nodes " + std::to_string(currentLevel));
  if (currentLevel > 1) {
    // Stops the downward path at level 1: with currentLevel 4 and five down nodes, k is 3 and the
    // nodes get numbers 3, 2 and 1.
    const int k = std::min(static_cast<int>(downNodes.size()), currentLevel - 1);
    for (int i = 1; i <= k; ++i) {
      LevelImageController& node = *downNodes.at(static_cast<std::size_t>(i - 1));
      node.gameObject().SetActive(true);
      node.Set(-i, currentLevel);
    }
  }
  for (std::size_t j = 0; j < nodes.size(); ++j) nodes[j]->Set(static_cast<int>(j), currentLevel);
  scroll->SetNormalizedPosition(targetPosition);
}

void HomeScreenController::TapNode(LevelImageController& node) {
  if (node.place() == 1) {
    if (playOpenLevel) playOpenLevel();
    return;
  }
  // Node 0, shown passed on a fresh path, is no level.
  if (node.place() <= 0 && node.number() >= 1 && replayLevel && replayLevel(node.number())) return;
  node.ShakeLocked();
}

}  // namespace game
