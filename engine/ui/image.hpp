// Image: a coloured or textured rectangle, optionally filled part way (bars, radial timers).
#pragma once

#include <memory>

#include "engine/render/ui_draw_list.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/sprite.hpp"

namespace engine::ui {

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };

  Image() : Graphic(true) {}

  /// None draws the plain colour.
  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> s) { sprite_ = std::move(s); }

  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; }
  /// Filled only. Horizontal origin 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom,
  /// 1 right, 2 top, 3 left.
  render::FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(render::FillMethod m) { fillMethod_ = m; }
  /// 0 … 1; values outside (and NaN) are clamped.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float v);
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o) { fillOrigin_ = o; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool on) { fillClockwise_ = on; }
  /// Shrinks the drawn rectangle to the sprite's aspect ratio, about the pivot.
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on) { preserveAspect_ = on; }

  void AppendDrawItems(const GraphicContext& context, std::vector<render::UiDrawItem>& out) const override;

 private:
  // Drawn: a new value bumps the change stamp.
  Shown<std::shared_ptr<const Sprite>> sprite_;
  Shown<Type> type_ = Type::Simple;
  Shown<render::FillMethod> fillMethod_ = render::FillMethod::Radial360;
  Shown<float> fillAmount_ = 1.0f;
  Shown<int> fillOrigin_ = 0;
  Shown<bool> fillClockwise_ = true;
  Shown<bool> preserveAspect_ = false;
};

}  // namespace engine::ui
