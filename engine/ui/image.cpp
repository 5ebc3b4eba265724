// Image: sprite, fill and aspect handling of the rectangle it draws.
#include "engine/ui/image.hpp"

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

}  // namespace

void Image::SetFillAmount(float v) {
  if (!(v > 0)) v = 0;
  if (v > 1) v = 1;
  fillAmount_ = v;
}

void Image::AppendDrawItems(const GraphicContext& context, std::vector<render::UiDrawItem>& out) const {
  Rect r = context.rect;
  if (preserveAspect_ && sprite_ && sprite_->size.x > 0 && sprite_->size.y > 0)
    r = FitAspect(r, sprite_->size.x / sprite_->size.y, context.pivot);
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
