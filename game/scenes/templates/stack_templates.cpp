// The stack piece, segment and drag plane templates.
#include "game/scenes/templates/stack_templates.hpp"

#include "engine/physics/box_collider.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/mesh_shapes.hpp"
#include "engine/render/text_mesh.hpp"
#include "game/board/block.hpp"
#include "game/board/drag_plane.hpp"
#include "game/board/m_stack.hpp"
#include "game/board/m_stack_mesh.hpp"
#include "game/scenes/kit/layers.hpp"
#include "game/scenes/templates/cell_templates.hpp"

namespace game {
namespace {

using engine::GameObject;
using engine::Quat;
using engine::Scene;
using engine::Vec3;
namespace render = engine::render;

// A unit's slab spans [kSlabBottom, kSlabTop] about its origin; the number of a piece sits
// 0.051 over its top unit's origin, so the slab stops just under it.
constexpr float kSlabTop = 0.04f;
constexpr float kSlabBottom = -0.18f;
// The segment layer is lowered so the bottom unit rests on a cell sunk for stack play.
constexpr float kLayerY = -0.25f - kSlabBottom;

std::shared_ptr<const render::Mesh> Shifted(const std::shared_ptr<render::Mesh>& m, float dy) {
  std::vector<Vec3> p = m->positions();
  for (auto& v : p) v.y += dy;
  return std::make_shared<render::Mesh>(std::move(p), m->normals(), m->uvs(), m->indices());
}

std::vector<engine::Vec2> Hexagon(float k) {
  std::vector<engine::Vec2> pts = render::CellFootprint(render::CellShape::Hexagon);
  for (auto& p : pts) p *= k;
  return pts;
}

/// A connector's art: a bar that, under its holder's rotation (90, a, 0), points along drag
/// direction 60 - a, as CalculateAngle's angles expect. `from`..`to` is its extent from the
/// segment's centre.
GameObject& ConnectorArt(Scene& s, GameObject& holder, float from, float to, std::shared_ptr<const render::Mesh> bar,
                         std::shared_ptr<render::Material> material) {
  GameObject& art = s.CreateObject("Art", &holder.transform());
  const Quat r = glm::inverse(engine::Euler(90, 0, 0)) * engine::Euler(0, -60, 0);
  art.transform().SetLocalRotation(r);
  art.transform().SetLocalPosition(r * Vec3((from + to) / 2, 0, 0));
  art.transform().SetLocalScale({to - from, 0.08f, 0.16f});
  art.AddComponent<render::MeshFilter>(std::move(bar));
  art.AddComponent<render::MeshRenderer>(std::move(material));
  return art;
}

}  // namespace

engine::Template StackSegmentTemplate(std::shared_ptr<const GameContent> content) {
  // Made once per process and shared, as the cells' slabs are: every level load makes the
  // templates again.
  static const std::shared_ptr<const render::Mesh> slab = Shifted(
      render::RoundedSlabMesh(Hexagon(0.82f), kSlabTop - kSlabBottom, 0.1f, 0.04f), (kSlabTop + kSlabBottom) / 2);
  std::shared_ptr<const render::Mesh> bar = render::CubeMesh();
  auto material = content->cellMaterial;
  return [=](Scene& s) -> GameObject& {
    GameObject& root = s.CreateObject("StackMesh");
    root.AddComponent<render::MeshFilter>(slab);
    root.AddComponent<render::MeshRenderer>(material);
    const char* names[] = {"Line", "Dot1", "Dot2"};
    for (int i = 0; i < 3; ++i) {
      GameObject& holder = s.CreateObject(names[i], &root.transform());
      holder.transform().SetLocalPosition({0, kSlabBottom + 0.05f, 0});
      holder.transform().SetLocalEulerAngles({90, 0, 0});
      if (i == M_StackMesh::kLineChild) {
        ConnectorArt(s, holder, -0.5f, 0.5f, bar, material);
      } else {
        ConnectorArt(s, holder, 0.2f, 0.5f, bar, material);
      }
      holder.SetActive(false);
    }
    root.AddComponent<M_StackMesh>();
    return root;
  };
}

engine::Template StackPieceTemplate(std::shared_ptr<const GameContent> content) {
  engine::Template segment = StackSegmentTemplate(content);
  return [=](Scene& s) -> GameObject& {
    GameObject& root = s.CreateObject("StackObject");
    auto& stack = root.AddComponent<M_Stack>();
    stack.StackMeshPrefab = segment;

    GameObject& layer = s.CreateObject("StackMeshLayer", &root.transform());
    layer.transform().SetLocalPosition({0, kLayerY, 0});
    GameObject& number = s.CreateObject("NumberText", &layer.transform());
    number.transform().SetLocalEulerAngles({90, 0, 0});
    auto& text = number.AddComponent<render::TextMesh>("");
    text.fontSize = 72;
    text.characterSize = 0.7f;
    text.bold = true;

    // Scaled to the units held, so the touch box covers the whole column.
    GameObject& body = s.CreateObject("Body", &root.transform());
    body.transform().SetLocalPosition({0, -0.25f, 0});
    GameObject& touch = s.CreateObject("Touch", &body.transform());
    touch.SetTag("StackObject");
    touch.SetLayer(kStackLayer);
    touch.AddComponent<engine::physics::BoxCollider>(Vec3{0, M_Stack::kSegmentHeight / 2, 0},
                                                     Vec3{0.9f, M_Stack::kSegmentHeight, 0.9f});
    return root;
  };
}

GameObject& BuildDragPlane(Scene& s) {
  GameObject& plane = s.CreateObject("DragPlane");
  plane.SetLayer(kPlaneLayer);
  plane.AddComponent<engine::physics::BoxCollider>(Vec3{0, 0, 0}, Vec3{400, 0.02f, 400});
  // Drags are made over the cells of stack play, which stay sunk.
  plane.AddComponent<DragPlane>().surfaceY = kCellTopHeight - Block::kSunkDepth;
  return plane;
}

}  // namespace game
