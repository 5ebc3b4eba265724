// Interface builders: panels, labels, buttons, cards and pictures placed on a canvas.
#include "game/scenes/kit/interface_kit.hpp"

#include <stdexcept>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/text.hpp"
#include "game/scenes/content/interface_art.hpp"
#include "game/ui/orientation_switch.hpp"

namespace game {

// The base of every builder here: it creates the child object and sets the whole layout in one
// call, so whatever is added next finds its rectangle in place.
engine::GameObject& UiNode(engine::Scene& s, engine::Transform& parent, const std::string& name, const Placement& p) {
  engine::GameObject& o = s.CreateObject(name, &parent);
  o.AddComponent<engine::ui::RectTransform>().SetLayout(p.anchorMin, p.anchorMax, p.pivot, p.position, p.size);
  return o;
}

engine::ui::Image& UiPanel(engine::Scene& s, engine::Transform& parent, const std::string& name, const Placement& p,
                           const engine::Color& color, std::shared_ptr<const engine::ui::Sprite> sprite) {
  auto& image = UiNode(s, parent, name, p).AddComponent<engine::ui::Image>();
  image.SetColor(color);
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

// The image and the button component share one object, so the returned button leads to the face
// through its transform. The caption is a child stretched over that face, named after the button:
// "Play" gets "PlayCaption".
engine::ui::Button& UiButton(engine::Scene& s, engine::Transform& parent, const std::string& name, const Placement& p,
                             const std::string& caption, const engine::Color& color,
                             std::shared_ptr<const engine::ui::Sprite> sprite, std::function<void()> onClick) {
  engine::ui::Image& face = UiPanel(s, parent, name, p, color, std::move(sprite));
  auto& button = face.gameObject().AddComponent<engine::ui::Button>();
  button.SetTargetGraphic(&face);
  // An empty handler is left out, since calling an empty std::function throws.
  if (onClick) button.onClick.AddListener(std::move(onClick));
  if (!caption.empty())
    UiLabel(s, face.transform(), name + "Caption", Placement::Fill(), caption, p.size.y * 0.42f, engine::Color::White(),
            engine::render::TextAlign::Center, true);
  return button;
}

namespace {

Placement Centre(engine::Vec2 position, engine::Vec2 size) {
  return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size};
}

/// Bold capitals of the interface font run about 0.72 of the font size wide.
float EstimatedCaptionWidth(const std::string& caption, float fontSize) {
  float em = 0;
  // Spaces count 0.35, lower-case letters 0.62 and everything else, digits included, 0.72 of the
  // font size. "PLAY" adds up to 2.88, about 197 units at font size 68.4.
  for (const char ch : caption) em += ch == ' ' ? 0.35f : (ch >= 'a' && ch <= 'z') ? 0.62f : 0.72f;
  return em * fontSize;
}

}  // namespace

engine::ui::Button& UiFaceButton(engine::Scene& s, engine::Transform& parent, const std::string& name,
                                 const Placement& p, const std::string& caption, const engine::Color& color,
                                 std::shared_ptr<const engine::ui::Sprite> icon, std::function<void()> onClick) {
  // The empty caption stops UiButton from adding its own centred label; the one made below has to
  // share the face with the icon.
  engine::ui::Button& button = UiButton(s, parent, name, p, "", color, art::ButtonFace(p.size), std::move(onClick));
  engine::Transform& face = button.transform();
  // Everything sits a little above the lip.
  const float lift = p.size.y * 0.045f;
  const float iconSize = p.size.y * 0.42f;
  const float fontSize = p.size.y * 0.36f;
  // The icon and the caption are centred together, the caption's width estimated from its letters.
  const float gap = icon && !caption.empty() ? fontSize * 0.45f : 0.0f;
  const float captionWidth = EstimatedCaptionWidth(caption, fontSize);
  // For a 600 x 190 button reading "PLAY" with an icon, the icon is 79.8 wide, the gap 30.8 and
  // the caption 197, so the group is about 307.6 wide and starts at x = -153.8. The icon then
  // centres on -113.9 and the caption on 55.3. With no icon both extra terms are zero and the
  // caption centres on 0.
  const float groupWidth = (icon ? iconSize : 0.0f) + gap + captionWidth;
  float x = -groupWidth / 2;
  if (icon) {
    // The move empties `icon`, so every test of it has to come before this call; the step after it
    // uses only the sizes.
    UiPicture(s, face, name + "Icon", Centre({x + iconSize / 2, lift}, {iconSize, iconSize}), engine::Color::White(),
              std::move(icon));
    x += iconSize + gap;
  }
  if (!caption.empty()) {
    // The box is one font size wider than the estimate, half of it on each side, which leaves room
    // when the letters run wider than estimated without shifting the centred text.
    UiLabel(s, face, name + "Caption", Centre({x + captionWidth / 2, lift}, {captionWidth + fontSize, p.size.y}),
            caption, fontSize, engine::Color::White(), engine::render::TextAlign::Center, true);
  }
  return button;
}

engine::ui::Image& UiCard(engine::Scene& s, engine::Transform& parent, const std::string& name, const Placement& p,
                          const engine::Color& color, float radius) {
  // The shadow is a sibling created before the card, not its child, so moving or hiding the
  // returned card leaves the shadow as it was.
  Placement shadow = p;
  shadow.position.y -= 14;
  // With a centred pivot the extra 12 units add 6 on each side, and the radius grows by the same 6
  // so the corners stay parallel. After the drop of 14, the shadow's top edge lies 8 below the
  // card's and its bottom edge 20 below.
  shadow.size += engine::Vec2(12, 12);
  UiPicture(s, parent, name + "Shadow", shadow, engine::Color{0, 0, 0, 0.28f}, art::Panel(shadow.size, radius + 6));
  return UiPanel(s, parent, name, p, color, art::Panel(p.size, radius));
}

engine::ui::InputField& UiInputField(engine::Scene& s, engine::Transform& parent, const std::string& name,
                                     const Placement& p, const std::string& placeholderText, int characterLimit) {
  auto& field = UiPanel(s, parent, name, p, engine::Color{1, 1, 1, 0.12f}, art::Panel(p.size, 30));
  auto& text = UiLabel(s, field.transform(), "Text", Placement::Fill(), "", 44, engine::Color::White(),
                       engine::render::TextAlign::Center);
  auto& placeholder = UiLabel(s, field.transform(), "Placeholder", Placement::Fill(), placeholderText, 44,
                              engine::Color{1, 1, 1, 0.4f}, engine::render::TextAlign::Center);
  // The input component sits on the panel's own object, which makes the panel both the graphic it
  // tints and the object found by `name`. The two labels are its children and fill it, so typed
  // text and placeholder take the same place.
  auto& input = field.gameObject().AddComponent<engine::ui::InputField>();
  input.SetTargetGraphic(&field);
  input.SetFocusColor(engine::Color{1, 0.85f, 0.6f, 3});  // warmer and three times as opaque while typed into
  input.SetTextComponent(&text);
  input.SetPlaceholder(&placeholder);
  input.SetCharacterLimit(characterLimit);
  return input;
}

// The portrait layout is read once, during this call, so place the object fully beforehand. A
// layout set later by other code is replaced at the next orientation change.
void UiOrient(OrientationSwitch& orientation, engine::GameObject& o, const Placement& landscape) {
  const auto* rt = o.GetComponent<engine::ui::RectTransform>();
  if (!rt) throw std::logic_error("'" + o.name() + "' has no RectTransform to lay out");
  const Placement portrait{rt->anchorMin(), rt->anchorMax(), rt->pivot(), rt->anchoredPosition(), rt->sizeDelta()};
  // Both placements are captured by value, so the listener does not depend on the caller's
  // arguments. The object is held by a reference that is tested first, since the listener may
  // outlive it.
  orientation.OnChange([target = o.ref(), portrait, landscape](bool wide) {
    if (!target) return;
    const Placement& p = wide ? landscape : portrait;
    target->GetComponent<engine::ui::RectTransform>()->SetLayout(p.anchorMin, p.anchorMax, p.pivot, p.position, p.size);
  });
}

engine::ui::Image& UiPicture(engine::Scene& s, engine::Transform& parent, const std::string& name, const Placement& p,
                             const engine::Color& color, std::shared_ptr<const engine::ui::Sprite> sprite) {
  engine::ui::Image& image = UiPanel(s, parent, name, p, color, std::move(sprite));
  // Pictures lie on top of controls, such as the icon on a button's face; with raycasts off, the
  // press reaches the face beneath.
  image.SetRaycastTarget(false);
  return image;
}

}  // namespace game
