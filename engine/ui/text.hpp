// Text: a block of interface text laid out in its rectangle.
#pragma once

#include <string>

#include "engine/render/ui_draw_list.hpp"
#include "engine/ui/graphic.hpp"

namespace engine::ui {

/// Not a raycast target by default, so labels never steal a press from their button.
class Text : public Graphic {
 public:
  Text() : Graphic(false) { SetColor(Color::Black()); }

  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  /// In canvas units; the draw item carries it scaled to pixels (or world units).
  float fontSize() const { return fontSize_; }
  void SetFontSize(float s) { fontSize_ = s; }
  render::TextAlign alignment() const { return alignment_; }
  void SetAlignment(render::TextAlign a) { alignment_ = a; }
  bool bold() const { return bold_; }
  void SetBold(bool on) { bold_ = on; }

  void AppendDrawItems(const GraphicContext& context, std::vector<render::UiDrawItem>& out) const override;

 private:
  // Drawn: a new value bumps the change stamp.
  Shown<std::string> text_;
  Shown<float> fontSize_ = 36.0f;
  Shown<render::TextAlign> alignment_ = render::TextAlign::TopLeft;
  Shown<bool> bold_ = false;
};

}  // namespace engine::ui
