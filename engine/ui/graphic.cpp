// Graphic: colour, tint and fade, and the parts of a draw item every graphic shares.
#include "engine/ui/graphic.hpp"

#include "engine/core/scene.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/ui_geometry.hpp"

namespace engine::ui {

Color Graphic::DrawColor(float groupAlpha) const {
  const Color t = tint_.Value();
  const Color& c = color_;
  return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a * fadeAlpha_.Value() * groupAlpha};
}

void Graphic::Update() {
  // Interface fades run in real time, like the pointer that starts them.
  const float dt = services().time.unscaledDeltaTime();
  // A fade under way changes the drawn colour each frame, up to and including its last.
  if (tint_.running() || fadeAlpha_.running()) ChangeStamp::Bump();
  tint_.Advance(dt);
  fadeAlpha_.Advance(dt);
}

render::UiDrawItem Graphic::MakeItem(const GraphicContext& context, const Rect& local) const {
  render::UiDrawItem item;
  item.worldSpace = context.worldSpace;
  const auto c = Corners(context.world, local);
  for (int i = 0; i < 4; ++i) item.corners[i] = c[static_cast<std::size_t>(i)];
  item.color = DrawColor(context.alpha);
  if (!context.worldSpace) item.clip = context.clip;
  return item;
}

bool Graphic::Shows(const render::UiDrawItem& item) {
  if (!(item.color.a > 0)) return false;
  if (item.clip) {
    const std::array<Vec3, 4> c{item.corners[0], item.corners[1], item.corners[2], item.corners[3]};
    if (!Overlaps(BoundingBox(c), *item.clip)) return false;
  }
  return true;
}

}  // namespace engine::ui
