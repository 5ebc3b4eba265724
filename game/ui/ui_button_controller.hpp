// UIButtonController: a footer tab's select and idle animations and its selected colour.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/tween/ease.hpp"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace game {

class UIButtonController : public engine::Component {
 public:
  static constexpr float kRaisedIconY = 100;

  engine::Ref<engine::ui::Button> button;  // its colour set holds the normal and selected colours
  engine::Ref<engine::ui::Image> icon;     // moved up when selected
  engine::Ref<engine::GameObject> text;    // the label, scaled in when selected
  bool activateOnStart = false;
  float onClickTextDuration = 1;
  engine::EaseType onclickTextEase = engine::EaseType::OutBack;
  float onClickImageDuration = 1;
  engine::EaseType onClickImageEase = engine::EaseType::OutBack;
  float idleTextDuration = 1;
  engine::EaseType idleTextEase = engine::EaseType::OutBack;
  float idleImageDuration = 1;
  engine::EaseType idleImageEase = engine::EaseType::InOutBack;
  engine::Color idleColor = engine::Color::White();
  engine::Color selectedColor = engine::Color::White();

  /// The select animation: the label grows to full size, the icon rises to kRaisedIconY.
  void OnClick();
  /// The button keeps its selected colour as its normal colour.
  void ManualSelect();
  void ManuelClickButton();
  /// Back to the idle colour; the label shrinks to nothing and the icon falls to 0.
  void Idle();

 protected:
  void Awake() override;
  void Start() override;

 private:
  /// The authored colours, once, before anything repaints the button (another component's
  /// Awake may select a tab before this one's Awake has run).
  void CaptureColors();
  bool captured_ = false;
};

}  // namespace game
