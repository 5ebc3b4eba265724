// LevelProgress: the strip of four level numbers that marks the current level and the bomb, hard,
// bonus, multi-part and unlockable ones.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/common/published.hpp"
#include "game/levels/rules/level_loop_info.hpp"

namespace engine::ui {
class Text;
}

namespace game {

/// The kind markers a shown level number earns on the strip.
struct StripMarks {
  bool bomb = false;
  bool hard = false;
  bool bonus = false;
  bool multi = false;
  bool unlock = false;
  friend bool operator==(const StripMarks&, const StripMarks&) = default;
};

/// `shown` is the number the slot shows (levels finished + 1). With the loop system off, every
/// sixth number from 2 is a bonus level and the bomb, hard, multi-part and unlockable slots count
/// the other levels only.
StripMarks StripMarksFor(int shown, bool normalLoopSystem, const LevelLoopInfo& loop);

/// Its object's children are the four slots, in order; each slot's children 0 … 6 are its
/// markers: 0 and 1 the current-level highlight, 2 bomb, 3 hard, 4 bonus, 5 multi-part,
/// 6 unlockable. The markers start hidden; SetBar only ever shows them.
class LevelProgress : public engine::Component {
 public:
  static constexpr int kSlots = 4;
  static constexpr int kCurrentMarker = 0, kCurrentMarker2 = 1, kBombMarker = 2, kHardMarker = 3, kBonusMarker = 4,
                       kMultiMarker = 5, kUnlockMarker = 6;

  static Published<LevelProgress> I;

  /// One text per slot, in slot order (authored).
  std::vector<engine::Ref<engine::ui::Text>> LevelTexts;

  /// Shows the group of four numbers around `levelNumber` + 1 (the levels finished), with its
  /// markers; the loop system and the kind slots are the level controller's.
  void SetBar(int levelNumber);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
