// UiSystem: lays out the canvases, routes the pointer to widgets and builds the interface draw list.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/ui_draw_list.hpp"
#include "engine/ui/root_canvas_list.hpp"

namespace engine {
class GameObject;
class Input;
class Scene;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;
class ScrollRect;
class Selectable;

/// Owned by the frame loop and reached through services().ui.
///
/// Pointer routing, once per frame in Update (before the behaviours' updates):
/// - the pointer hits the topmost raycast-target graphic under it: screen-space canvases from
///   the highest sorting order down, within a canvas the last drawn first; inactive objects,
///   disabled graphics, groups that do not block raycasts and masked-out parts are not hit;
/// - the nearest active Selectable at or above the hit object gets enter/exit, down and up;
///   the nearest ScrollRect gets the drag;
/// - a press selects the pressed selectable if it is interactable (a press anywhere else
///   clears the selection; a selected input field then ends its edit);
/// - a click is a press and a release on the same selectable, delivered after the release;
/// - moving a pressed pointer kDragThresholdPixels from where it went down starts a drag,
///   measured from the press point; a drag taken by a scroll view releases the pressed widget
///   and cancels its click.
///
///   frame  pointer                        press target  click
///   n      down on button B               B             -
///   n+1    up on B                        -             B
///   m      down on B, up on B (one frame) -             B
///   k      down on B ... up off B         -             none
///
/// World-space canvases are drawn but not hit.
class UiSystem {
 public:
  static constexpr float kDragThresholdPixels = 10;

  void Update(Scene& scene, const Input& input);
  /// Back to front: canvases by sorting order, hierarchy order within a canvas.
  render::UiDrawList BuildDrawList(const Scene& scene, Vec2 screenSize) const;

  /// The pointer is over a raycast target of a screen-space canvas (as of the last Update), so
  /// the board may ignore a touch that lands on a button.
  bool PointerOverUi() const { return pointerOverUi_; }
  /// A focused input field wants typed text; the frame loop tells the window.
  bool wantsTextInput() const;

  /// The topmost raycast target at a screen point of the last Update's screen (nullptr when none).
  Graphic* Raycast(const Scene& scene, Vec2 screenPoint) const;
  /// Centre of an object's rectangle on the screen; none when it is inactive, has no
  /// RectTransform or is not on an enabled screen-space canvas.
  std::optional<Vec2> ScreenCenterOf(const GameObject& obj) const;
  /// Presses and releases the pointer at the object's centre through the real routing, at once.
  /// True when that delivered a click to an interactable selectable on the object (or on the
  /// ancestor that handles its presses); false when it is hidden, off screen, covered by another
  /// target, not interactable or has no selectable.
  bool Click(GameObject& obj);

  /// Runs after every click delivered to an interactable selectable other than an input field
  /// (every button and toggle, the scripted Click included): the one place all presses of the
  /// interface pass through. After the widget's own listeners, so a press that switches the
  /// sound on is heard and one that switches it off is not.
  void SetButtonClickListener(std::function<void()> listener) { buttonClick_ = std::move(listener); }

  Selectable* selected() const { return selected_.Get(); }
  /// Deselects the previous selectable, then selects this one (nullptr: none).
  void SetSelected(Selectable* s);
  /// The screen size of the last Update, in pixels.
  Vec2 screenSize() const { return screenSize_; }

 private:
  // Handles: a listener run during routing may destroy what was hit.
  struct Hit {
    Graphic* graphic = nullptr;  // identity only once routing has started
    Ref<Selectable> press;
    Ref<ScrollRect> drag;
  };
  struct PointerState {
    bool down = false;
    bool dragging = false;
    Ref<Selectable> press;
    Ref<ScrollRect> drag;
    Vec2 pressPosition{0, 0};
    Vec2 lastPosition{0, 0};
  };

  Hit HitAt(const std::vector<Canvas*>& canvases, Vec2 screenPoint) const;
  void SetHovered(Selectable* s);
  void Press(PointerState& p, const Hit& hit, Vec2 at);
  void Move(PointerState& p, Vec2 at);
  /// True when a click was delivered to an interactable selectable.
  bool Release(PointerState& p, const Hit& hit, Vec2 at);
  void RouteText(const Input& input);

  /// A copy: a listener run while the list is in use may change what it holds.
  std::vector<Canvas*> Canvases(const Scene& scene) const { return canvases_.Get(scene); }

  mutable RootCanvasList canvases_;
  Vec2 screenSize_{1080, 1920};
  PointerState pointer_;
  Ref<Selectable> hovered_;
  Ref<Selectable> selected_;
  bool pointerOverUi_ = false;
  std::function<void()> buttonClick_;
};

}  // namespace engine::ui
