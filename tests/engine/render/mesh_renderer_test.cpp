// Renderer-side bookkeeping without GL: material copies, draw order, the scene walk, the null renderer.
#include "engine/render/mesh_renderer.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/standalone_services.hpp"
#include "engine/render/mesh_draw.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/mesh_shapes.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/render/scene_gather.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "tests/support/log_capture.hpp"

using namespace engine;
using namespace engine::render;

namespace {

// Walks one material through its life: shared by two renderers, copied on the first material()
// call, then put back. The steps depend on each other, so their order matters.
TEST(MeshRenderer, MaterialMakesItsOwnCopyOnceAndSharedMaterialIsShared) {
  StandaloneScene scene;
  auto shared = Material::Make(Color::Rgb(1, 0, 0));
  MeshRenderer& a = scene.CreateObject("a").AddComponent<MeshRenderer>(shared);
  MeshRenderer& b = scene.CreateObject("b").AddComponent<MeshRenderer>(shared);

  shared->color = Color::Rgb(0, 1, 0);
  // The change made after both renderers were built shows through, so they hold the same object
  // and not a snapshot of it.
  EXPECT_EQ(a.sharedMaterial()->color, Color::Rgb(0, 1, 0));

  const auto own = a.material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->color, Color::Rgb(0, 1, 0));  // a copy of the shared values
  EXPECT_EQ(a.material(), own);                // made once
  // The copy also takes the shared slot, so from here on sharedMaterial() no longer leads back to
  // `shared`.
  EXPECT_EQ(a.sharedMaterial(), own);
  own->color = Color::Rgb(0, 0, 1);
  EXPECT_EQ(b.sharedMaterial()->color, Color::Rgb(0, 1, 0));  // the others keep theirs

  // Assigning a shared material drops the own copy, and the next material() call has to make a new
  // one.
  a.SetSharedMaterial(shared);
  EXPECT_FALSE(a.hasOwnMaterial());
  EXPECT_NE(a.material(), shared);

  MeshRenderer& none = scene.CreateObject("c").AddComponent<MeshRenderer>();
  // Checked before material() is called, since that call fills the slot even when there was
  // nothing to copy.
  EXPECT_EQ(none.sharedMaterial(), nullptr);
  EXPECT_TRUE(none.material());
}

TEST(DrawOrder, OpaqueGroupsEqualKeysAndTransparentGoesBackToFrontBySortingOrder) {
  // Only the addresses of these meshes matter here: they tell the keys apart.
  const GpuMesh m1, m2;
  auto draw = [](const GpuMesh* m, float depth, int order = 0) {
    MeshDraw d;
    d.key.mesh = m;
    d.depth = depth;
    d.order = order;
    return d;
  };
  std::vector<MeshDraw> opaque{draw(&m1, 3), draw(&m2, 2), draw(&m1, 1), draw(&m2, 4), draw(&m2, 0.5f)};
  opaque[0].key.mode = RenderMode::Cutout;
  opaque[2].key.mode = RenderMode::Cutout;
  // Runs of equal keys as listed: m1 cutout, m2, m1 cutout, then m2 twice, which makes 4.
  EXPECT_EQ(CountBatches(opaque), 4);
  SortOpaque(opaque);
  EXPECT_EQ(CountBatches(opaque), 2);
  std::vector<float> order;
  for (const MeshDraw& d : opaque) order.push_back(d.depth);
  // Grouping outranks depth: the m2 draw at 4 still comes before the cutout draw at 1.
  EXPECT_EQ(order, (std::vector<float>{0.5f, 2, 4, 1, 3}));  // opaque run first, nearest first within

  std::vector<MeshDraw> blended{draw(&m1, 1), draw(&m1, 5), draw(&m2, 3, -1), draw(&m1, 2, 1)};
  SortTransparent(blended);
  std::vector<float> depths;
  for (const MeshDraw& d : blended) depths.push_back(d.depth);
  // Sorting order comes first: -1 puts depth 3 in front of the list, the two draws of order 0
  // follow as 5 then 1, and order 1 ends with 2.
  EXPECT_EQ(depths, (std::vector<float>{3, 5, 1, 2}));
}

TEST(DrawOrder, TransparentDrawsJoinTheirKeysRunOnlyPastWhatTheyDoNotOverlap) {
  // Unit quads (-0.5 .. 0.5) seen straight on: x places them on the screen, depth is given.
  GpuMesh quad;
  quad.boxMin = {-0.5f, -0.5f, 0};
  quad.boxMax = {0.5f, 0.5f, 0};
  const GpuMesh* q = &quad;
  const Mat4 view = glm::scale(Mat4(1), Vec3(0.1f, 0.1f, 0.1f));  // x from -10 .. 10 on screen
  auto draw = [&](GLuint texture, float x, float depth) {
    MeshDraw d;
    // Between these draws only the texture differs in the key, so equal textures mean the same
    // batch.
    d.key = {q, texture, Shading::Unlit, RenderMode::Transparent, true, false, 0};
    d.model = glm::translate(Mat4(1), Vec3(x, 0, 0));
    // Depth is just a label here and does not move the quad; each case lists its draws back to
    // front already.
    d.depth = depth;
    return d;
  };
  auto order = [](const std::vector<MeshDraw>& v) {
    std::vector<float> depths;
    for (const MeshDraw& d : v) depths.push_back(d.depth);
    return depths;
  };
  // A draw may move forward to its key's run only if it overlaps none of the draws it passes. In
  // the second case the last quad spans 0.3 to 1.3 and the one before it 0 to 1, so it stays. In
  // the fourth, the edges meet at 0.49, and that already counts as overlap.
  struct Case {
    const char* what;
    std::vector<MeshDraw> draws;
    std::vector<float> depths;  // after grouping, each draw named by its depth
    int batches;
  } cases[] = {
      {"numbers side by side group by texture",
       {draw(1, -6, 9), draw(2, -3, 8), draw(1, 0, 7), draw(2, 3, 6), draw(1, 6, 5)},
       {9, 7, 5, 8, 6},
       2},
      {"a quad over an earlier one of another key keeps its place",
       {draw(1, 0, 9), draw(2, 0.5f, 8), draw(1, 0.8f, 7)},
       {9, 8, 7},
       3},
      {"an overlap in between stops it though its run lies further back",
       {draw(1, -6, 9), draw(2, 6, 8), draw(3, -6.5f, 7), draw(1, -6, 6)},
       {9, 8, 7, 6},
       4},
      {"nearly touching quads count as overlapping",
       {draw(1, -1, 9), draw(2, -0.01f, 8), draw(1, 0.99f, 7)},
       {9, 8, 7},
       3},
      {"far apart: one batch", {draw(1, -6, 9), draw(2, -3, 8), draw(1, 3, 7)}, {9, 7, 8}, 2},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    GroupTransparent(c.draws, view);
    EXPECT_EQ(order(c.draws), c.depths);
    EXPECT_EQ(CountBatches(c.draws), c.batches);
  }
  // Behind the camera (w <= 0) a draw may touch anything: nothing passes it.
  std::vector<MeshDraw> behind{draw(1, -6, 9), draw(2, 6, 8), draw(1, 3, 7)};
  behind[1].model = Mat4(1) * 0.0f;
  // Each corner now lands at w = -1. With an ordinary matrix at x = 6 the last draw would pass it
  // and give 9, 7, 8.
  behind[1].model[3] = Vec4(0, 0, 0, -1);
  GroupTransparent(behind, view);
  EXPECT_EQ(order(behind), (std::vector<float>{9, 8, 7}));
}

TEST(SceneGather, CollectsEnabledRenderersOfActiveObjectsInHierarchyOrder) {
  StandaloneScene scene;
  auto mesh = SharedCellPrism(CellShape::Square);
  auto make = [&](const char* name, Transform* parent) -> GameObject& {
    GameObject& go = scene.CreateObject(name, parent);
    go.AddComponent<MeshFilter>(mesh);
    go.AddComponent<MeshRenderer>();
    return go;
  };
  GameObject& root = make("root", nullptr);
  root.transform().SetPosition({10, 0, 0});
  GameObject& child = make("child", &root.transform());
  child.transform().SetLocalPosition({1, 2, 3});
  GameObject& hidden = make("hidden", &root.transform());
  // Active itself, it must drop out through its inactive parent.
  make("under hidden", &hidden.transform());
  hidden.SetActive(false);
  // The filter component stays; only its mesh is null.
  make("no filter", nullptr).GetComponent<MeshFilter>()->mesh = nullptr;
  make("disabled", nullptr).GetComponent<MeshRenderer>()->SetEnabled(false);
  scene.CreateObject("sprite").AddComponent<SpriteRenderer>();

  SceneGather g;
  g.Collect(scene);
  // Stops the test here on a wrong count, because the lines below index both entries.
  ASSERT_EQ(g.meshes.size(), 2u);
  EXPECT_EQ(g.meshes[0].renderer, root.GetComponent<MeshRenderer>());
  EXPECT_EQ(g.meshes[1].renderer, child.GetComponent<MeshRenderer>());
  // The parent's (10, 0, 0) plus the local (1, 2, 3).
  EXPECT_EQ(Vec3(g.meshes[1].world[3]), Vec3(11, 2, 3));
  // A sprite renderer with nothing set on it is still gathered.
  EXPECT_EQ(g.sprites.size(), 1u);
}

TEST(NullRenderer, HasASizeAndWritesNoScreenshot) {
  NullRenderer r;
  EXPECT_EQ(r.drawableSize(), Vec2(540, 960));
  r.SetSize({100, 200});
  EXPECT_EQ(r.drawableSize(), Vec2(100, 200));
  StandaloneScene scene;
  r.Render(scene, {});
  EXPECT_EQ(r.frames(), 1);
  // Has to exist before the call below so that it catches the warning.
  testsupport::LogCapture log;
  EXPECT_FALSE(r.Screenshot("/tmp/never.png"));
  EXPECT_TRUE(log.HasWarning("no screenshot"));
}

}  // namespace
