// SceneGather: the walk, accumulating world = parent * T * R * S as the transforms do.
#include "engine/render/scene_gather.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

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

Mat4 LocalMatrix(const Transform& t) {
  Mat4 m = glm::translate(Mat4(1), t.localPosition()) * glm::mat4_cast(t.localRotation());
  return glm::scale(m, t.localScale());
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
    const Pending p = stack.back();
    stack.pop_back();
    const GameObject& go = p.t->gameObject();
    if (!go.activeSelf()) continue;
    const Mat4 world = p.parent * LocalMatrix(*p.t);
    const int layer = go.layer();
    const MeshFilter* filter = nullptr;
    const MeshRenderer* meshRenderer = nullptr;
    for (const auto& c : go.components()) {
      if (c->destroyed() || !c->enabled()) continue;
      Component* raw = c.get();
      if (auto* r = dynamic_cast<const MeshRenderer*>(raw)) {
        if (!meshRenderer) meshRenderer = r;
      } else if (auto* f = dynamic_cast<const MeshFilter*>(raw)) {
        if (!filter) filter = f;
      } else if (auto* s = dynamic_cast<const SpriteRenderer*>(raw)) {
        sprites.push_back({s, world, layer});
      } else if (auto* tm = dynamic_cast<const TextMesh*>(raw)) {
        texts.push_back({tm, world, layer});
      } else if (auto* ps = dynamic_cast<const ParticleSystem*>(raw)) {
        particles.push_back({ps, world, layer});
      } else if (auto* cam = dynamic_cast<Camera*>(raw)) {
        cameras.push_back(cam);
      } else if (auto* l = dynamic_cast<const Light*>(raw)) {
        if (!light) light = l;
      }
    }
    if (meshRenderer && filter && filter->mesh) meshes.push_back({meshRenderer, &filter->mesh, world, layer});
    const auto& children = p.t->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back({*it, world});
  }
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

}  // namespace engine::render
