// UiSystem: layout pass, hit testing, pointer routing, text routing and the draw list.
#include "engine/ui/ui_system.hpp"

#include <glm/geometric.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_walk.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_geometry.hpp"

namespace engine::ui {

namespace {

// Starts at the object itself and climbs. A disabled component is passed over, not treated as a
// stop, so an active handler further up can still answer.
template <class T>
T* NearestHandler(GameObject& obj) {
  for (Transform* t = &obj.transform(); t; t = t->parent())
    for (T* c : t->gameObject().GetComponents<T>())
      if (c->isActiveAndEnabled()) return c;
  return nullptr;
}

bool IsSelfOrAncestor(const GameObject& maybeAncestor, const GameObject& obj) {
  for (const Transform* t = &obj.transform(); t; t = t->parent())
    if (&t->gameObject() == &maybeAncestor) return true;
  return false;
}

InputField* FocusedField(Selectable* s) {
  auto* f = dynamic_cast<InputField*>(s);
  return f && f->isFocused() && f->isActiveAndEnabled() && f->IsInteractable() ? f : nullptr;
}

}  // namespace

// Walks canvases and nodes in reverse of the order BuildDrawList draws them, so the first match is
// what is seen on top. Handlers are then looked up from that graphic.
UiSystem::Hit UiSystem::HitAt(const std::vector<Canvas*>& canvases, Vec2 p) const {
  Hit hit;
  // Written as a negated conjunction so that a NaN coordinate, which fails each comparison, also
  // counts as off screen.
  if (!(p.x >= 0 && p.y >= 0 && p.x <= screenSize_.x && p.y <= screenSize_.y)) return hit;
  for (auto c = canvases.rbegin(); c != canvases.rend() && !hit.graphic; ++c) {
    if ((*c)->renderMode() != RenderMode::ScreenSpaceOverlay) continue;
    const auto nodes = WalkCanvas(**c, screenSize_);
    for (auto n = nodes.rbegin(); n != nodes.rend() && !hit.graphic; ++n) {
      if (!n->blocksRaycasts || (n->context.clip && !BoxContains(*n->context.clip, p))) continue;
      const auto graphics = n->object->GetComponents<Graphic>();
      for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
        if (!(*g)->enabled() || !(*g)->raycastTarget()) continue;
        const auto local = ScreenToLocal(n->context.world, p);
        if (local && n->context.rect.Contains(*local)) {
          hit.graphic = *g;
          break;
        }
      }
    }
  }
  if (hit.graphic) {
    // Press and drag are resolved separately: a button inside a scroll view yields the button for
    // press and the scroll view for drag, and Move decides between them.
    if (auto* s = NearestHandler<Selectable>(hit.graphic->gameObject())) hit.press = s->ref<Selectable>();
    if (auto* d = NearestHandler<ScrollRect>(hit.graphic->gameObject())) hit.drag = d->ref<ScrollRect>();
  }
  return hit;
}

Graphic* UiSystem::Raycast(const Scene& scene, Vec2 screenPoint) const {
  return HitAt(Canvases(scene), screenPoint).graphic;
}

void UiSystem::Update(Scene& scene, const Input& input) {
  // Set first, because the ApplyScreen calls and HitAt below work from this size.
  screenSize_ = input.screenSize();
  const auto canvases = Canvases(scene);
  for (Canvas* c : canvases) c->ApplyScreen(screenSize_);
  if (Selectable* s = selected_.Get(); s && !s->isActiveAndEnabled()) selected_.Reset();

  const Vec2 at(input.mousePosition());
  const Hit hit = HitAt(canvases, at);
  pointerOverUi_ = hit.graphic != nullptr;
  SetHovered(hit.press.Get());
  // One hit serves the whole frame. Down, move and up are handled in that order, so a press and
  // release within one frame still pair up; the distance moved is then 0 and no drag starts.
  if (input.GetMouseButtonDown(0)) Press(pointer_, hit, at);
  if (pointer_.down) Move(pointer_, at);
  if (input.GetMouseButtonUp(0)) Release(pointer_, hit, at);
  RouteText(input);
}

void UiSystem::SetHovered(Selectable* s) {
  Selectable* old = hovered_.Get();
  if (old == s) return;
  hovered_ = s ? s->ref<Selectable>() : Ref<Selectable>{};
  if (old) old->OnPointerExit();
  if (s) s->OnPointerEnter();
}

void UiSystem::SetSelected(Selectable* s) {
  Selectable* old = selected_.Get();
  if (old == s) return;
  selected_ = s ? s->ref<Selectable>() : Ref<Selectable>{};
  if (old) old->OnDeselect();
  // OnDeselect can run listeners that select something else or destroy s; the handle is checked so
  // that s is told only if it is still the selection.
  if (s && selected_.Get() == s) s->OnSelect();
}

void UiSystem::Press(PointerState& p, const Hit& hit, Vec2 at) {
  p = PointerState{};
  p.down = true;
  p.pressPosition = p.lastPosition = at;
  if (hit.press.Get() != selected_.Get()) SetSelected(nullptr);  // may end an edit, running listeners
  // Read from the handle again, since ending the old selection may have destroyed the target.
  if (Selectable* s = hit.press.Get()) {
    p.press = hit.press;
    s->OnPointerDown();
    if (s->IsInteractable()) SetSelected(s);
  }
  if (ScrollRect* d = hit.drag.Get()) {
    p.drag = hit.drag;
    d->OnInitializePotentialDrag();
  }
}

void UiSystem::Move(PointerState& p, Vec2 at) {
  ScrollRect* drag = p.drag.Get();
  // Pressed at (100, 100) and now at (106, 108), the distance is exactly 10 and the drag starts.
  if (!p.dragging && drag && glm::distance(at, p.pressPosition) >= kDragThresholdPixels) {
    // The drag starts where the pointer went down, so the content stays under the finger.
    p.dragging = true;
    drag->OnBeginDrag(p.pressPosition);
    // A widget on another object than the scroll view gets its up now and is forgotten, so Release
    // finds nothing to click. A selectable on the scroll view's own object keeps its press.
    if (Selectable* s = p.press.Get(); s && &s->gameObject() != &drag->gameObject()) {
      s->OnPointerUp();
      p.press.Reset();
    }
  }
  if (p.dragging && drag && at != p.lastPosition) drag->OnDrag(at);
  p.lastPosition = at;
}

bool UiSystem::Release(PointerState& p, const Hit& hit, Vec2 at) {
  // Copied out and cleared before callbacks run, so the pointer is already idle whatever a
  // listener does.
  const PointerState state = p;
  p = PointerState{};
  bool clicked = false;
  if (Selectable* s = state.press.Get()) {
    s->OnPointerUp();
    if (hit.press.Get() == s) {
      // Worked out before the click, while s is known to exist. The click is delivered even when
      // this is false; only the return value and buttonClick_ depend on it.
      clicked = s->isActiveAndEnabled() && s->IsInteractable();
      const bool button = clicked && !dynamic_cast<InputField*>(s);
      s->OnPointerClick();  // may destroy s; nothing of it is touched afterwards
      if (button && buttonClick_) buttonClick_();
    }
  }
  if (ScrollRect* drag = state.drag.Get(); drag && state.dragging) drag->OnEndDrag(at);
  return clicked;
}

void UiSystem::RouteText(const Input& input) {
  if (InputField* f = FocusedField(selected_.Get())) f->ProcessInput(input);
}

bool UiSystem::wantsTextInput() const { return FocusedField(selected_.Get()) != nullptr; }

std::optional<Vec2> UiSystem::ScreenCenterOf(const GameObject& obj) const {
  if (!obj.activeInHierarchy() || !obj.GetComponent<RectTransform>()) return std::nullopt;
  Canvas* canvas = RootCanvasOf(obj);
  if (!canvas || !canvas->enabled() || canvas->renderMode() != RenderMode::ScreenSpaceOverlay) return std::nullopt;

  std::vector<const Transform*> chain;  // obj up to, not including, the canvas root
  for (const Transform* t = &obj.transform(); &t->gameObject() != &canvas->gameObject(); t = t->parent())
    chain.push_back(t);
  Placement place{canvas->RootMatrix(screenSize_), canvas->RootRect(screenSize_)};
  // PlaceChild needs the parent's finished matrix and rectangle, so the chain gathered upwards is
  // walked back from the canvas root down.
  for (auto t = chain.rbegin(); t != chain.rend(); ++t) place = PlaceChild(**t, place.world, place.rect);
  const auto corners = Corners(place.world, place.rect.value_or(Rect{}));
  const Vec3 sum = corners[0] + corners[1] + corners[2] + corners[3];
  return Vec2(sum.x, sum.y) * 0.25f;
}

bool UiSystem::Click(GameObject& obj) {
  const auto at = ScreenCenterOf(obj);
  if (!at) return false;
  const Hit hit = HitAt(Canvases(obj.scene()), *at);
  // Taken before Press, whose listeners may destroy the hit widget or obj.
  const bool onObject = hit.press && IsSelfOrAncestor(hit.press->gameObject(), obj);
  // A pointer state of its own leaves a real press in progress untouched; hover is not changed,
  // but the selection is, as with a real press.
  PointerState synthetic;
  Press(synthetic, hit, *at);
  const bool clicked = Release(synthetic, hit, *at);
  return onObject && clicked;
}

render::UiDrawList UiSystem::BuildDrawList(const Scene& scene, Vec2 screenSize) const {
  render::UiDrawList list;
  for (const Canvas* c : Canvases(scene)) {
    for (const UiNode& n : WalkCanvas(*c, screenSize)) {
      for (const Graphic* g : n.object->GetComponents<Graphic>())
        if (g->enabled()) g->AppendDrawItems(n.context, list.items);
    }
  }
  return list;
}

}  // namespace engine::ui
