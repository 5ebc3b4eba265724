// Image: sprite, fill and aspect handling of the rectangle it draws.
#include "engine/ui/image.hpp"

#include <exception>
#include <string>

#include "engine/core/log.hpp"
#include "engine/render/texture.hpp"

namespace engine::ui {

namespace {

Rect FitAspect(const Rect& r, float aspect, Vec2 pivot) {
  if (!(r.size.x > 0 && r.size.y > 0)) return r;
  Rect out = r;
  if (r.size.x / r.size.y > aspect) {
    out.size.x = r.size.y * aspect;
    out.min.x += (r.size.x - out.size.x) * pivot.x;
  } else {
    out.size.y = r.size.x / aspect;
    out.min.y += (r.size.y - out.size.y) * pivot.y;
  }
  return out;
}

// The sprite's size, or its picture's own where it gives none (an SVG then rasterises here, as it
// is about to be drawn). A picture that fails is reported here, once, and draws plain.
Vec2 AspectSize(const Sprite& s) {
  if ((s.size.x > 0 && s.size.y > 0) || !s.texture) return s.size;
  try {
    return {static_cast<float>(s.texture->width()), static_cast<float>(s.texture->height())};
  } catch (const std::exception& e) {
    LogError(std::string("cannot draw picture: ") + e.what());
    return {0, 0};
  }
}

}  // namespace

void Image::SetFillAmount(float v) {
  if (!(v > 0)) v = 0;
  if (v > 1) v = 1;
  fillAmount_ = v;
}

void Image::AppendDrawItems(const GraphicContext& context, std::vector<render::UiDrawItem>& out) const {
  Rect r = context.rect;
  if (preserveAspect_ && sprite_) {
    const Vec2 size = AspectSize(*sprite_);
    if (size.x > 0 && size.y > 0) r = FitAspect(r, size.x / size.y, context.pivot);
  }
  render::UiDrawItem item = MakeItem(context, r);
  if (sprite_) {
    item.texture = sprite_->texture;
    item.uv = sprite_->uv;
  }
  if (type_ == Type::Filled && fillMethod_ != render::FillMethod::None) {
    if (fillAmount_ <= 0) return;
    item.fill = fillMethod_;
    item.fillAmount = fillAmount_;
    item.fillOrigin = fillOrigin_;
    item.fillClockwise = fillClockwise_;
  }
  if (Shows(item)) out.push_back(std::move(item));
}

}  // namespace engine::ui
