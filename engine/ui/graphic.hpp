// Graphic: the base of everything an interface draws (images, texts), with its colour and fades.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/shown.hpp"
#include "engine/render/ui_draw_list.hpp"
#include "engine/ui/rect.hpp"

namespace engine::ui {

/// Where and how a graphic is drawn this frame, worked out by the canvas walk.
struct GraphicContext {
  Mat4 world{1.0f};  // the node's local-to-world (screen pixels on a screen canvas)
  Rect rect;         // the node's rectangle in its local space
  Vec2 pivot{0.5f, 0.5f};
  float alpha = 1;           // product of the canvas groups above
  std::optional<Vec4> clip;  // screen pixels x, y, width, height
  bool worldSpace = false;
};

/// A value moving linearly from one end to the other over a duration (instant when 0).
template <class T>
struct Fade {
  T from{}, to{};
  float elapsed = 0, duration = 0;
  T Value() const { return duration > 0 && elapsed < duration ? Lerp(from, to, elapsed / duration) : to; }
  void Start(const T& target, float seconds) {
    from = Value();
    to = target;
    elapsed = 0;
    duration = seconds > 0 ? seconds : 0;
  }
  bool running() const { return duration > 0 && elapsed < duration; }
  void Advance(float dt) { elapsed += dt; }
};

/// Drawn colour = color * tint * (fade alpha) * (group alpha). The tint belongs to the
/// selectable that targets this graphic, the fade alpha to a toggle's checkmark; both fade in
/// real time, advanced by Update.
class Graphic : public Component {
 public:
  const Color& color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  /// Whether the pointer can hit this graphic.
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  void CrossFadeColor(const Color& target, float durationSeconds) {
    tint_.Start(target, durationSeconds);
    ChangeStamp::Bump();
  }
  void CrossFadeAlpha(float alpha, float durationSeconds) {
    fadeAlpha_.Start(alpha, durationSeconds);
    ChangeStamp::Bump();
  }
  Color tint() const { return tint_.Value(); }
  float fadeAlpha() const { return fadeAlpha_.Value(); }
  Color DrawColor(float groupAlpha) const;

  /// Appends what this graphic draws; nothing when it is fully transparent or clipped away.
  virtual void AppendDrawItems(const GraphicContext& context, std::vector<render::UiDrawItem>& out) const = 0;

 protected:
  explicit Graphic(bool raycastTargetByDefault) : raycastTarget_(raycastTargetByDefault) {}
  void Update() override;

  /// A rectangle item with corners, colour, clip and space filled in.
  render::UiDrawItem MakeItem(const GraphicContext& context, const Rect& local) const;
  /// False for items that would show nothing.
  static bool Shows(const render::UiDrawItem& item);

 private:
  Shown<Color> color_ = Color::White();  // drawn: a new value bumps the change stamp
  bool raycastTarget_;
  Fade<Color> tint_{Color::White(), Color::White()};
  Fade<float> fadeAlpha_{1, 1};
};

}  // namespace engine::ui
