// SceneGather: the walk, accumulating world = parent * T * R * S as the transforms do.
#include "engine/render/scene_gather.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <typeinfo>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_mesh.hpp"

namespace engine::render {

namespace {

// Scale acts first, then rotation, then translation: with scale 2, no rotation and position (5, 0,
// 0), the local point (1, 0, 0) lands at (7, 0, 0).
Mat4 LocalMatrix(const Transform& t) {
  Mat4 m = glm::translate(Mat4(1), t.localPosition()) * glm::mat4_cast(t.localRotation());
  return glm::scale(m, t.localScale());
}

// The casts also accept derived classes, so a subclass of a drawing component gets its base's
// kind. Collect relies on this answer for its unchecked static_casts, so a new kind needs a cast
// here and a case there.
SceneGather::Kind KindOf(Component* c) {
  using Kind = SceneGather::Kind;
  if (dynamic_cast<const MeshRenderer*>(c)) return Kind::MeshRenderer;
  if (dynamic_cast<const MeshFilter*>(c)) return Kind::MeshFilter;
  if (dynamic_cast<const SpriteRenderer*>(c)) return Kind::Sprite;
  if (dynamic_cast<const TextMesh*>(c)) return Kind::Text;
  if (dynamic_cast<const ParticleSystem*>(c)) return Kind::Particles;
  if (dynamic_cast<Camera*>(c)) return Kind::Camera;
  if (dynamic_cast<const Light*>(c)) return Kind::Light;
  return Kind::None;
}

}  // namespace

void SceneGather::Collect(const Scene& scene) {
  meshes.clear();
  sprites.clear();
  texts.clear();
  particles.clear();
  cameras.clear();
  light = nullptr;

  struct Pending {
    const Transform* t;
    Mat4 parent;
  };
  std::vector<Pending> stack;
  for (auto it = scene.roots().rbegin(); it != scene.roots().rend(); ++it) stack.push_back({*it, Mat4(1)});
  while (!stack.empty()) {
    // Copied, not referenced: the pop destroys the element, and pushing children may move the
    // stack's storage.
    const Pending p = stack.back();
    stack.pop_back();
    const GameObject& go = p.t->gameObject();
    // Leaving before the children are pushed is what hides the whole subtree.
    if (!go.activeSelf()) continue;
    const Mat4 world = p.parent * LocalMatrix(*p.t);
    const int layer = go.layer();
    const MeshFilter* filter = nullptr;
    const MeshRenderer* meshRenderer = nullptr;
    for (const auto& c : go.components()) {
      if (c->destroyed() || !c->enabled()) continue;
      Component* raw = c.get();
      // Keyed by the object's dynamic type. None is both the placeholder and a valid cached
      // answer, so `fresh`, not the value, decides whether to classify.
      auto [kind, fresh] = kinds_.try_emplace(std::type_index(typeid(*raw)), Kind::None);
      if (fresh) kind->second = KindOf(raw);
      switch (kind->second) {
        case Kind::None:
          break;
        case Kind::MeshRenderer:
          if (!meshRenderer) meshRenderer = static_cast<const MeshRenderer*>(raw);
          break;
        case Kind::MeshFilter:
          if (!filter) filter = static_cast<const MeshFilter*>(raw);
          break;
        case Kind::Sprite:
          sprites.push_back({static_cast<const SpriteRenderer*>(raw), world, layer});
          break;
        case Kind::Text:
          texts.push_back({static_cast<const TextMesh*>(raw), world, layer});
          break;
        case Kind::Particles:
          particles.push_back({static_cast<const ParticleSystem*>(raw), world, layer});
          break;
        case Kind::Camera:
          cameras.push_back(static_cast<Camera*>(raw));
          break;
        case Kind::Light:
          if (!light) light = static_cast<const Light*>(raw);
          break;
      }
    }
    // Paired only after the loop because filter and renderer may come in either order. The address
    // of the filter's own pointer is kept, so no reference is counted and the entry must not
    // outlive the filter.
    if (meshRenderer && filter && filter->mesh) meshes.push_back({meshRenderer, &filter->mesh.get(), world, layer});
    const auto& children = p.t->children();
    // Pushed last to first: for children A and B, A is popped first and its whole subtree is
    // walked before B.
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back({*it, world});
  }
  // Stable, so depths 1, 0, 1 give the second camera, then the first, then the third.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

}  // namespace engine::render
