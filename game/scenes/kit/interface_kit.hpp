// Small builders for interface objects: panels, labels and buttons on a canvas.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/scene.hpp"
#include "engine/render/ui_draw_list.hpp"

namespace engine::ui {
class Button;
class Image;
class InputField;
struct Sprite;
class Text;
}  // namespace engine::ui

namespace game {

class OrientationSwitch;

/// Where a rectangle sits in its parent: anchors (0..1), pivot, position and size in canvas units.
struct Placement {
  engine::Vec2 anchorMin{0.5f, 0.5f};
  engine::Vec2 anchorMax{0.5f, 0.5f};
  engine::Vec2 pivot{0.5f, 0.5f};
  engine::Vec2 position{0, 0};
  engine::Vec2 size{100, 100};
  static Placement Fill() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }
};

engine::GameObject& UiNode(engine::Scene& s, engine::Transform& parent, const std::string& name, const Placement& p);
engine::ui::Image& UiPanel(engine::Scene& s, engine::Transform& parent, const std::string& name, const Placement& p,
                           const engine::Color& color, std::shared_ptr<const engine::ui::Sprite> sprite = nullptr);
engine::ui::Text& UiLabel(engine::Scene& s, engine::Transform& parent, const std::string& name, const Placement& p,
                          const std::string& text, float fontSize, const engine::Color& color,
                          engine::render::TextAlign align = engine::render::TextAlign::Center, bool bold = false);
/// A rounded button with a centred caption; the object is named `name` (what a script clicks).
engine::ui::Button& UiButton(engine::Scene& s, engine::Transform& parent, const std::string& name, const Placement& p,
                             const std::string& caption, const engine::Color& color,
                             std::shared_ptr<const engine::ui::Sprite> sprite, std::function<void()> onClick);
/// A button with a face made for its size (lit from the top, a darker lip), a caption and an
/// icon at its left-hand end; the object is named `name`.
engine::ui::Button& UiFaceButton(engine::Scene& s, engine::Transform& parent, const std::string& name,
                                 const Placement& p, const std::string& caption, const engine::Color& color,
                                 std::shared_ptr<const engine::ui::Sprite> icon, std::function<void()> onClick);
/// A card: a panel made for its size over a soft shadow. Returns the card's image.
engine::ui::Image& UiCard(engine::Scene& s, engine::Transform& parent, const std::string& name, const Placement& p,
                          const engine::Color& color, float radius);
/// A one-line text field: a faint panel (named `name`, what a script clicks) with its text and
/// its placeholder, taking up to `characterLimit` characters.
engine::ui::InputField& UiInputField(engine::Scene& s, engine::Transform& parent, const std::string& name,
                                     const Placement& p, const std::string& placeholder, int characterLimit);
/// Lays `o` out at `landscape` while the window is landscape, and back at its layout of now
/// (the portrait one) otherwise.
void UiOrient(OrientationSwitch& orientation, engine::GameObject& o, const Placement& landscape);
/// A picture that never takes the pointer.
engine::ui::Image& UiPicture(engine::Scene& s, engine::Transform& parent, const std::string& name, const Placement& p,
                             const engine::Color& color, std::shared_ptr<const engine::ui::Sprite> sprite);

}  // namespace game
