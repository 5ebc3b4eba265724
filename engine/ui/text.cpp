// Text: the text draw item, its font size carried into pixels.
#include "engine/ui/text.hpp"

#include <glm/geometric.hpp>

namespace engine::ui {

void Text::AppendDrawItems(const GraphicContext& context, std::vector<render::UiDrawItem>& out) const {
  if (text_->empty()) return;
  render::UiDrawItem item = MakeItem(context, context.rect);
  item.kind = render::UiDrawItem::Kind::Text;
  item.text = text_;
  item.fontSize = fontSize_ * glm::length(Vec3(context.world[1]));
  item.align = alignment_;
  item.bold = bold_;
  if (Shows(item)) out.push_back(std::move(item));
}

}  // namespace engine::ui
