// CanvasGroup: alpha, interactable and raycast blocking for a whole subtree of an interface.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/shown.hpp"

namespace engine::ui {

/// Multiplies the alpha of every graphic below it, and ANDs its flags with the groups above
/// unless ignoreParentGroups is set. A disabled group has no effect.
class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a; }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  /// false: graphics below are not hit, the pointer passes through to what lies beneath.
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

 private:
  Shown<float> alpha_ = 1.0f;  // drawn: a new value bumps the change stamp
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
