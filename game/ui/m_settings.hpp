// M_Settings: the settings bar with the sound switch; it also turns sound and haptics on at the first run.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class M_Settings : public engine::Component {
 public:
  engine::Ref<engine::GameObject> SettingsBar;
  engine::Ref<engine::GameObject> SoundOn, SoundOff;
  engine::Ref<engine::GameObject> HapticOn, HapticOff;  // their parent is the haptics row, never offered
  bool SoundIsActive = false;
  bool HapticIsActive = false;

  /// Opens the bar, or closes it when it is showing.
  void SettingsBarButton();
  /// Flips "IsSoundActive" between 0 and 1; any other stored value leaves the switch inert.
  void SoundButton();
  void HapticButton();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace game
