// OrientationSwitch: tells the screens' layouts whether the window is portrait or landscape.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game {

/// On the root of an interface tree. Each frame it reads the canvas's size in canvas units and,
/// whenever the window turns from portrait to landscape or back (and once at the first frame
/// it sees), calls every listener with the orientation now shown. A screen's builder registers
/// the layout of its objects for each orientation; a window resized in play relays them.
class OrientationSwitch : public engine::Component {
 public:
  /// Landscape: two columns of the 1080-wide reference layout fit side by side with a gap (a
  /// canvas is 1920 high whenever it is wider than 1080 x 1920).
  static constexpr float kLandscapeWidth = 2240;
  static bool IsLandscape(engine::Vec2 canvasSize) { return canvasSize.x >= kLandscapeWidth; }

  void OnChange(std::function<void(bool landscape)> listener);
  /// The orientation last relayed; none before the first frame.
  std::optional<bool> landscape() const { return landscape_; }

 protected:
  void Update() override;

 private:
  std::vector<std::function<void(bool)>> listeners_;
  std::optional<bool> landscape_;
};

}  // namespace game
