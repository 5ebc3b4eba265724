// LevelImageController: one node of the home path, drawn passed, open or locked, with the opening pop.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine::ui {
class Text;
}

namespace game {

/// Authored look: openPassedImage, openImage, openRoad and openPassedRoad hidden, closeImage and
/// closeRoad shown. Set() only ever switches pictures on for the node's place, so a node is
/// reset by the scene reload, not by a later Set.
class LevelImageController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> openPassedImage;
  engine::Ref<engine::GameObject> openImage;
  engine::Ref<engine::GameObject> closeImage;
  engine::Ref<engine::GameObject> openRoad;
  engine::Ref<engine::GameObject> closeRoad;
  engine::Ref<engine::GameObject> openPassedRoad;
  engine::Ref<engine::ui::Text> _text;
  /// What the player taps: renamed "PathNode" + the node's number at every Set.
  engine::Ref<engine::GameObject> tapTarget;
  bool openedWithEffect = false;  // true suppresses the opening pop

  std::string levelText;
  int latestNode = 0;  // "LastNode" at the last Set

  /// The look of place `queueNumber` relative to the last passed level `levelNumber`:
  /// 1 the next level to play, 0 and below passed levels, above 1 levels to come.
  void Set(int queueNumber, int levelNumber);
  /// The opening pop of the node of `levelNumber`; writes "LastNode" before it waits.
  engine::Routine OpenWithEffect(int levelNumber);

  const std::string& LevelText() const { return levelText; }
  void SetLevelText(std::string text);

  /// The place of the last Set (1 open, 0 and below passed, above 1 locked) and its number.
  int place() const { return place_; }
  int number() const { return number_; }
  /// The small shake of a node that cannot be played.
  void ShakeLocked();

  /// A pop has written "LastNode" and not yet shown its picture.
  bool popPending() const { return replacedLastNode_.has_value(); }

 protected:
  void OnDisable() override;

 private:
  // The "LastNode" a running pop replaced. A pop cut short before the player saw it (the menu
  // hidden, the scene left) puts it back, so the next refresh pops again.
  std::optional<int> replacedLastNode_;
  int place_ = 2;
  int number_ = 0;
};

}  // namespace game
