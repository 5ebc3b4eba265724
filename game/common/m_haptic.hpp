// M_Haptic: the haptics switch and the soft-impact pulse (haptic output is off in this product).
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/common/published.hpp"

namespace game {

class M_Haptic : public engine::Component {
 public:
  static Published<M_Haptic> II;
  /// The published instance, else the one on the object named "M_Haptic" (then published).
  static M_Haptic* I();

  /// Writing stores 1 or 0 under "IsHapticActive"; reading is false whatever is stored.
  bool IsHapticActive() const { return false; }
  void SetIsHapticActive(bool on);
  /// Gated by IsHapticActive, so nothing is felt.
  void SoftImpact();

 protected:
  void Awake() override;
};

}  // namespace game
