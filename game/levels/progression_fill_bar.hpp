// ProgressionFillBar: the bar of a multi-part level that fills and colours a dot as each part is solved.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "game/common/published.hpp"

namespace engine::ui {
class Image;
}

namespace game {

/// DotLayer holds four dots (children 0 … 3); each dot's child 1 takes the completed colour.
/// The authored layout shows dots 2 and 3 (two parts); SetBar shows more. The shown dots sit in
/// a row from the dot layer's origin, DotSpacing apart, from dot 3 on the left: dot 3 is always
/// the first part's, solved parts colour their dots left to right and the bar fills from the
/// left, towards the dot of the part being played. The fill image, its background and the dot
/// layer start hidden.
class ProgressionFillBar : public engine::Component {
 public:
  static constexpr int kDots = 4;
  static constexpr int kDotColourChild = 1;
  /// 135, 221, 160 of 255.
  static constexpr engine::Color kCompletedColor{135.0f / 255.0f, 221.0f / 255.0f, 160.0f / 255.0f, 1};

  static Published<ProgressionFillBar> I;

  engine::Ref<engine::ui::Image> fillBar;
  engine::Ref<engine::ui::Image> fillBarBackground;
  engine::Ref<engine::GameObject> DotLayer;
  float DotSpacing = 100;  // authored
  int PartCount = 0;
  /// Parts solved so far; the board check raises it.
  int PartNumber = 0;
  /// A fill animation runs.
  bool AnimBool = false;

  /// Shows the bar for a level of `partCount` parts.
  void SetBar(int partCount);
  /// The fill the bar moves to: one segment per solved part, at most full.
  float TargetFill() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void LayOutDots();
};

}  // namespace game
