/*
 * Builds interface objects in layers, each returned as a reference to the component just added. A
 * node is a new child object with a rectangle laid out from a placement; a panel or a label is
 * such a node with an image or a text on it. A button is a panel that also carries the button
 * component, with an optional caption as its child.
 */
#include "game/scenes/interface_kit.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/text.hpp"

namespace game {

engine::GameObject& UiNode(engine::Scene& s, engine::Transform& parent, const std::string& name, const Placement& p) {
  engine::GameObject& o = s.CreateObject(name, &parent);
  auto& rt = o.AddComponent<engine::ui::RectTransform>();
  rt.SetAnchors(p.anchorMin, p.anchorMax);
  rt.SetPivot(p.pivot);
  rt.SetAnchoredPosition(p.position);
  rt.SetSizeDelta(p.size);
  return o;
}

engine::ui::Image& UiPanel(engine::Scene& s, engine::Transform& parent, const std::string& name, const Placement& p,
                           const engine::Color& color, std::shared_ptr<const engine::ui::Sprite> sprite) {
  auto& image = UiNode(s, parent, name, p).AddComponent<engine::ui::Image>();
  image.SetColor(color);
  // A null sprite is skipped, which leaves the image with its colour alone.
  if (sprite) image.SetSprite(std::move(sprite));
  return image;
}

engine::ui::Text& UiLabel(engine::Scene& s, engine::Transform& parent, const std::string& name, const Placement& p,
                          const std::string& text, float fontSize, const engine::Color& color,
                          engine::render::TextAlign align, bool bold) {
  auto& t = UiNode(s, parent, name, p).AddComponent<engine::ui::Text>();
  t.SetText(text);
  t.SetFontSize(fontSize);
  t.SetColor(color);
  t.SetAlignment(align);
  t.SetBold(bold);
  return t;
}

engine::ui::Button& UiButton(engine::Scene& s, engine::Transform& parent, const std::string& name, const Placement& p,
                             const std::string& caption, const engine::Color& color,
                             std::shared_ptr<const engine::ui::Sprite> sprite, std::function<void()> onClick) {
  engine::ui::Image& face = UiPanel(s, parent, name, p, color, std::move(sprite));
  auto& button = face.gameObject().AddComponent<engine::ui::Button>();
  button.SetTargetGraphic(&face);
  // An empty std::function throws when called, so a button built without a handler gets no
  // listener.
  if (onClick) button.onClick.AddListener(std::move(onClick));
  // The caption's font is 0.42 of the placement's height, so a button 100 units high gets size 42.
  // The height comes from the placement and not from the laid-out rectangle, so a stretched
  // placement with zero size would give a zero font.
  if (!caption.empty())
    UiLabel(s, face.transform(), name + "Caption", Placement::Fill(), caption, p.size.y * 0.42f,
            engine::Color::White(), engine::render::TextAlign::Center, true);
  return button;
}

}  // namespace game
