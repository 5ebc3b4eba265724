// ButtonGate: shows buttons and lets them be pressed as the game's state says, asked every frame.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace game {

/// Sits on an object that stays active (the buttons it hides cannot ask for themselves). A button
/// that cannot be pressed is drawn greyed: its face by its disabled tint, its icon faded.
class ButtonGate : public engine::Component {
 public:
  struct Gated {
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> icon;  // none: the face alone shows it
    std::function<bool()> shown;          // none: always shown
    std::function<bool()> pressable;      // none: always pressable
  };
  /// How much of its opacity a greyed button's icon keeps.
  static constexpr float kGreyedIcon = 0.35f;

  void Add(Gated gated);

 protected:
  void Start() override { Apply(); }
  void Update() override { Apply(); }

 private:
  struct Entry {
    Gated gated;
    float iconAlpha = 1;  // the icon's authored opacity
  };
  void Apply();
  std::vector<Entry> entries_;
};

}  // namespace game
