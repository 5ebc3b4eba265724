#include "game/scenes/templates/cell_templates.hpp"

#include <cmath>
#include <iterator>
#include <map>
#include <tuple>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/convex_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/convex_polygon.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/mesh_shapes.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/render/texture.hpp"
#include "engine/tween/tween_animation.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/sprite.hpp"
#include "game/board/block.hpp"
#include "game/board/material_holder.hpp"
#include "game/scenes/content/interface_art.hpp"
#include "game/scenes/kit/layers.hpp"

namespace game {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vec3;
namespace render = engine::render;

constexpr float kTop = kCellTopHeight;

render::CellShape ShapeOf(int style) {
  switch (style) {
    case 3:
      return render::CellShape::Triangle;
    case 6:
      return render::CellShape::Hexagon;
    default:
      return render::CellShape::Square;
  }
}

GameObject& Child(Scene& s, GameObject& parent, const char* name) { return s.CreateObject(name, &parent.transform()); }

void AddMesh(GameObject& o, std::shared_ptr<const render::Mesh> mesh, std::shared_ptr<render::Material> material) {
  o.AddComponent<render::MeshFilter>(std::move(mesh));
  o.AddComponent<render::MeshRenderer>(std::move(material));
}

/// The footprint scaled about its centre, for panels and covers.
std::vector<engine::Vec2> Scaled(std::vector<engine::Vec2> pts, float k) {
  for (auto& p : pts) p *= k;
  return pts;
}

/// Built once per process for each size and shared, as the cell prisms are: every level load
/// makes the templates again. Flat caps with the bevel shaded per pixel: a board draws hundreds.
std::shared_ptr<const render::Mesh> SlabOf(render::CellShape shape, float scale, float thickness) {
  static std::map<std::tuple<render::CellShape, float, float>, std::shared_ptr<const render::Mesh>> made;
  auto& mesh = made[{shape, scale, thickness}];
  if (!mesh)
    mesh = render::BevelledSlabMesh(Scaled(render::CellFootprint(shape), scale), thickness, 0.08f * scale, 0.03f);
  return mesh;
}

/// The back panel: a slab a little wider than the cell, under its prism. The middle of its top
/// always stands inside the prism, which reaches down past it, so it is left out: a polygon set
/// in from the prism's sides by far enough that its corners stay within the prism's rounded ones.
std::shared_ptr<const render::Mesh> PanelOf(render::CellShape shape) {
  static std::map<render::CellShape, std::shared_ptr<const render::Mesh>> made;
  auto& mesh = made[shape];
  if (!mesh) {
    const std::vector<engine::Vec2> full = render::CellFootprint(shape);
    const render::CellMeshOptions prism;
    // A corner of the hole lies within the prism's rounded one when the hole is set in from the
    // prism's sides by radius * (1 - sin(half the corner's angle)) or more: 0.05 for a triangle.
    const std::vector<engine::Vec2> hole =
        render::Inset(full, render::EdgeNormals(full), prism.gap / 2 + prism.cornerRadius * 0.9f);
    // Its rounding, 0.03 and a pixel or so wide, is left out: a plain slab costs no shading.
    mesh = render::BevelledSlabMesh(Scaled(full, 1.06f), 0.12f, 0.08f * 1.06f, 0, {.topHole = &hole});
  }
  return mesh;
}

std::vector<Vec3> PrismPoints(render::CellShape shape) {
  std::vector<Vec3> pts;
  for (const auto& p : render::CellFootprint(shape)) {
    pts.push_back({p.x * 0.97f, -kTop, p.y * 0.97f});
    pts.push_back({p.x * 0.97f, kTop, p.y * 0.97f});
  }
  return pts;
}

/// A gone-off bomb: the bomb of the interface art, dark with a lit fuse, lying on its cell, about
/// two units wide before the bomb part's own scale.
std::shared_ptr<const render::Sprite> BombPicture() {
  static const std::shared_ptr<const render::Sprite> picture = [] {
    const art::SpritePtr icon = art::IconSprite(art::Icon::Bomb);
    if (!icon || !icon->texture) return std::shared_ptr<const render::Sprite>();
    return std::shared_ptr<const render::Sprite>(
        render::Sprite::FromTexture(icon->texture, static_cast<float>(icon->texture->width()) / 2.0f));
  }();
  return picture;
}

/// Where the face's marks (number, fill ring, signs) sit in the cell: a triangle's at its centre
/// of mass, a third of the way up from its base, the others' at the middle.
Vec3 FaceCentre(int style) { return style == 3 ? Vec3(0, 0, -std::sqrt(3.0f) / 12) : Vec3(0, 0, 0); }

}  // namespace

ClueTextSize ClueTextOf(int style) { return {72, style == 3 ? 0.45f : 0.8f}; }

engine::Template CellTemplate(int style, std::shared_ptr<const GameContent> content) {
  const render::CellShape shape = ShapeOf(style);
  // Built once per template and shared by every cell made from it.
  auto prism = render::SharedBevelledCellPrism(shape);
  auto panel = PanelOf(shape);
  auto sign = SlabOf(render::CellShape::Hexagon, 0.42f, 0.08f);
  auto spark = SlabOf(render::CellShape::Hexagon, 0.16f, 0.1f);
  auto bomb = render::CubeMesh();
  auto quad = render::SharedQuad();
  auto points = PrismPoints(shape);
  std::shared_ptr<const engine::ui::Sprite> fillRing;
  if (content->fillRing) {
    auto sprite = std::make_shared<engine::ui::Sprite>();
    sprite->texture = content->fillRing;
    sprite->size = {256, 256};
    fillRing = std::move(sprite);
  }
  auto looks = std::make_shared<CellPartLooks>();
  looks->allBombsSign = {sign, content->bombMaterial};
  looks->spark = {spark, content->markerMaterial};
  looks->bomb = {bomb, content->bombMaterial, BombPicture()};
  looks->notDrawable = content->notDrawableMaterial;
  // A triangle's ring fits the circle inside it.
  const float ringSize = style == 3 ? 0.52f : 0.86f;
  looks->dressClueLayer = [quad, shineMaterial = content->shineMaterial, fillRing, ringSize](GameObject& clue) {
    AddMesh(clue.transform().GetChild(0).gameObject(), quad, shineMaterial);
    GameObject& fill = clue.transform().GetChild(1).gameObject();
    auto& canvas = fill.AddComponent<engine::ui::Canvas>();
    canvas.SetRenderMode(engine::ui::RenderMode::WorldSpace);
    auto& rect = fill.AddComponent<engine::ui::RectTransform>();
    rect.SetSizeDelta({ringSize, ringSize});
    auto& image = fill.AddComponent<engine::ui::Image>();
    if (fillRing) image.SetSprite(fillRing);
    image.SetType(engine::ui::Image::Type::Filled);
    image.SetFillMethod(render::FillMethod::Radial360);
    image.SetFillOrigin(2);
    image.SetFillAmount(0);
    image.SetRaycastTarget(false);
    return image.ref<engine::ui::Image>();
  };
  std::shared_ptr<const CellPartLooks> partLooks = std::move(looks);
  const Vec3 face = FaceCentre(style);
  const ClueTextSize clueText = ClueTextOf(style);
  return [=](Scene& s) -> GameObject& {
    GameObject& root = s.CreateObject("Cell");
    Block& block = root.AddComponent<Block>();
    block.partLooks = partLooks;
    block.DrawableColor = content->look.DrawableColor;
    block.ManuelActiveColor = content->look.ManuelActiveColor;
    auto& thrown = root.AddComponent<engine::physics::BoxCollider>(Vec3{0, 0, 0}, Vec3{0.9f, 2 * kTop, 0.9f});
    thrown.SetEnabled(false);
    auto& body = root.AddComponent<engine::physics::Rigidbody>();
    body.SetKinematic(true);
    auto& lift = root.AddComponent<engine::TweenAnimation>();
    lift.kind = engine::TweenAnimationKind::LocalMove;
    lift.ease = engine::EaseType::OutQuad;
    lift.autoPlay = false;

    // 0: placeholder mesh. The set-up hides it before any frame is drawn and nothing shows it
    // again, so it is built hidden: its parts never wake.
    GameObject& fake = Child(s, root, "FakeMesh");
    fake.SetActive(false);
    AddMesh(fake, prism, content->placeholderMaterial);
    block.FakeMesh = fake.ref();

    // 1: body.
    GameObject& cellBody = Child(s, root, "Body");
    GameObject& real = Child(s, cellBody, "RealMesh");
    // The template colour is what clues and inert cells show; drawable cells take DrawableColor.
    AddMesh(real, prism, content->clueMaterial);
    real.SetLayer(kBlockLayer);
    real.AddComponent<engine::physics::ConvexCollider>(points);
    block.RealMesh = real.ref();
    // Built hidden: the set-up shows the number on the cells that have one.
    GameObject& number = Child(s, cellBody, "NumberText");
    number.SetActive(false);
    number.transform().SetLocalPosition(face + Vec3(0, kTop + 0.015f, 0));
    auto& text = number.AddComponent<render::TextMesh>("0");
    text.fontSize = clueText.fontSize;
    text.characterSize = clueText.characterSize;
    text.bold = true;
    block.NumberText = text.ref<render::TextMesh>();
    Child(s, cellBody, "Detail");
    // The hidden parts are hidden before their children and components are added: hiding then
    // has nothing to walk. The bomb parts are left bare: the cell dresses them when it shows them.
    GameObject& allBombs = Child(s, cellBody, "AllBombsSign");
    allBombs.SetActive(false);
    allBombs.transform().SetLocalPosition(face + Vec3(0, kTop + 0.04f, 0));
    GameObject& sparkObj = Child(s, allBombs, "Spark");
    sparkObj.SetActive(false);
    sparkObj.transform().SetLocalPosition({0, 0.05f, 0});

    // 2: solution mark (data only: read by the clue count, then hidden).
    GameObject& mark = Child(s, root, "SolutionMark");
    mark.SetActive(false);

    // 3: clue layer, bare: the cell dresses it (the shine and the fill image) when it shows it.
    GameObject& clue = Child(s, root, "ClueLayer");
    clue.SetActive(false);
    GameObject& shine = Child(s, clue, "Shine");
    shine.transform().SetLocalPosition({0, kTop + 0.01f, 0});
    shine.transform().SetLocalEulerAngles({90, 0, 0});
    shine.transform().SetLocalScale({0.92f, 0.92f, 1});
    GameObject& fill = Child(s, clue, "Fill");
    fill.transform().SetLocalPosition(face + Vec3(0, kTop + 0.005f, 0));
    fill.transform().SetLocalEulerAngles({90, 0, 0});
    GameObject& bombObj = Child(s, clue, "Bomb");
    bombObj.SetActive(false);
    bombObj.transform().SetLocalPosition(face + Vec3(0, 0.35f, 0));
    bombObj.transform().SetLocalScale({0.42f, 0.42f, 0.42f});
    block.BombObject = bombObj.ref();

    // 4: back panel, coloured from the level file.
    GameObject& back = Child(s, root, "BackPanel");
    back.transform().SetLocalPosition({0, -kTop + 0.02f, 0});
    AddMesh(back, panel, content->backPanelMaterial);
    return root;
  };
}

engine::Template FlipCoverTemplate(int style, std::shared_ptr<const GameContent> content) {
  auto slab = SlabOf(ShapeOf(style), 1.0f, 0.1f);
  // The cell hangs its cover one unit under its own (face-down) frame, so the slab is drawn back
  // onto the cell's upturned bottom. A triangle's cover keeps the cell's frame; the others end
  // up upright, the hexagon's turned by -30 degrees, which the slab turns back.
  const float back = style == 3 ? 0.7f : -0.7f;
  const float turn = style == 6 ? 30.0f : 0.0f;
  return [=](Scene& s) -> GameObject& {
    GameObject& root = s.CreateObject("BackCover");
    GameObject& face = Child(s, root, "Face");
    face.transform().SetLocalPosition({0, back, 0});
    face.transform().SetLocalEulerAngles({0, turn, 0});
    AddMesh(face, slab, content->coverMaterial);
    return root;
  };
}

engine::Template LevelBaseTemplate() {
  return [](Scene& s) -> GameObject& {
    GameObject& base = s.CreateObject("LevelBase");
    base.AddComponent<MaterialHolder>();
    GameObject& board = s.CreateObject("BoardParent", &base.transform());
    board.SetTag("BlockParent");
    return base;
  };
}

engine::Template BombMarkerTemplate(std::shared_ptr<const GameContent> content) {
  auto mesh = SlabOf(render::CellShape::Hexagon, 0.3f, 0.12f);
  // The markers of one board share a material that goes with the board: its endless pulse then
  // ends with the scene instead of piling up on a material that lives as long as the game.
  auto material = std::make_shared<render::Material>(*content->markerMaterial);
  return [=](Scene& s) -> GameObject& {
    GameObject& root = s.CreateObject("BombMarker");
    GameObject& visual = Child(s, root, "Visual");
    AddMesh(visual, mesh, material);
    return root;
  };
}

engine::Template BombBlastTemplate() {
  struct Burst {
    const char* name;
    int count;
    float radius;
    engine::Vec2 lifetime, speed, size;
    float endSize, gravity;
    engine::Color from, to;
  };
  static const Burst kBursts[] = {
      // Flash: a few large, short-lived glows that light the spot at once.
      {"Flash",
       8,
       0.1f,
       {0.18f, 0.3f},
       {0, 0.5f},
       {2.6f, 3.6f},
       1.4f,
       0,
       engine::ColorFromHex("#FFF6D5"),
       engine::ColorFromHex("#FFC93C")},
      // Fire: fast, bright, gone within a breath.
      {"Fire",
       110,
       0.35f,
       {0.35f, 0.7f},
       {3, 8},
       {0.8f, 1.6f},
       0.3f,
       0,
       engine::ColorFromHex("#FFE066"),
       engine::ColorFromHex("#F3482B")},
      // Smoke: slower, rising, lingering a little after the fire.
      {"Smoke",
       30,
       0.5f,
       {0.9f, 1.5f},
       {1, 2.5f},
       {1.2f, 1.8f},
       1.8f,
       -0.12f,
       {0.55f, 0.52f, 0.55f, 0.75f},
       {0.75f, 0.72f, 0.7f, 0.6f}},
  };
  return [](Scene& s) -> GameObject& {
    GameObject& root = s.CreateObject("BombBlast");
    int order = static_cast<int>(std::size(kBursts));
    for (const Burst& b : kBursts) {
      auto& ps = Child(s, root, b.name).AddComponent<render::ParticleSystem>();
      ps.loop = false;
      ps.duration = 0.1f;
      ps.rateOverTime = 0;
      ps.bursts = {{0.0f, b.count}};
      ps.shape = render::ParticleShape::Sphere;
      ps.simulationSpace = render::SimulationSpace::World;
      ps.radius = b.radius;
      ps.startLifetime = b.lifetime;
      ps.startSpeed = b.speed;
      ps.startSize = b.size;
      ps.endSizeFactor = b.endSize;
      ps.gravityModifier = b.gravity;
      ps.startColor = b.from;
      ps.startColor2 = b.to;
      ps.endColorFactor = {1, 1, 1, 0};
      ps.sortingOrder = --order;  // the flash over the fire over the smoke
    }
    return root;
  };
}

}  // namespace game
