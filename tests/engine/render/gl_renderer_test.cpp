// The GL renderer drawn offscreen and read back: colours, interface, batching, visibility, cameras, screenshots.
#include "engine/render/gl_renderer.hpp"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/render/convex_polygon.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/mesh_shapes.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/render/ui_geometry.hpp"
#include "tests/engine/render/gl_test_support.hpp"
#include "tests/support/log_capture.hpp"

using namespace engine;
using namespace engine::render;
using rendertest::ColorNear;

namespace {

// Draws small scenes with the GL renderer offscreen and checks single pixels of the frame read
// back, along with the renderer's counts. A typical test adds a camera, puts meshes, text or a
// UiDrawList before it, takes a Frame and compares the colour At a point with one worked out by
// hand. Positions are in pixels from the bottom left, as WorldToScreenPoint gives them, whereas
// GetPixel counts its rows from the top. The renderer's stats describe the latest frame, so they
// are read after the frame they belong to.
constexpr Vec2 kCentre{270, 480};
// One step of an 8-bit colour channel, used as the tolerance where blending or filtering has to
// round.
constexpr float kByte = 1.0f / 255;

UiDrawItem ScreenRect(Vec2 lo, Vec2 hi, Color c) { return ScreenRectItem(lo, hi, c); }

// Adds nothing to the shared GL fixture; it gives these tests a suite name of their own.
class GlRendererTest : public rendertest::GlRenderTest {};

TEST_F(GlRendererTest, UnlitPrismShowsItsExactColourAtItsProjectedCentre) {
  Camera& cam = AddCamera({0, 0, -10}, Color::Rgb(0.6f, 0.2f, 0.2f));
  for (CellShape shape : {CellShape::Triangle, CellShape::Square, CellShape::Hexagon}) {
    SCOPED_TRACE(static_cast<int>(shape));
    const Color c = Color::Rgb(0.2f, 0.4f, 0.6f);
    // Turned so its top face (+y) looks at the camera.
    GameObject& cell = AddMesh(SharedCellPrism(shape), Material::Make(c, Shading::Unlit), {0, 0, 0}, {-90, 0, 0});
    // The top face lies 0.25 above the cell's origin, and the turn points it along -z at the
    // camera. The cell sits on the camera's axis, so the face's centre must project to the middle
    // of the screen.
    const Vec3 centre = cam.WorldToScreenPoint(cell.transform().TransformPoint({0, 0.25f, 0}));
    EXPECT_NEAR(centre.x, kCentre.x, 0.01f);
    EXPECT_NEAR(centre.y, kCentre.y, 0.01f);
    const auto frame = Frame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width(), 540);
    EXPECT_EQ(frame->height(), 960);
    // No tolerance is needed: 0.2, 0.4 and 0.6 are exactly 51, 102 and 153 of 255, and an unlit
    // surface does no further sums on them.
    EXPECT_TRUE(ColorNear(At(*frame, kCentre), c, 0));
    EXPECT_TRUE(ColorNear(At(*frame, {20, 20}), Color::Rgb(0.6f, 0.2f, 0.2f), 0));
    // Removed before the next shape is added, or both would be drawn on the same spot.
    scene->DestroyImmediate(cell);
  }
}

TEST_F(GlRendererTest, LitPrismKeepsItsHueAndTheLightBrightensIt) {
  AddCamera({0, 0, -10});
  const Color c = Color::Rgb(0.8f, 0.3f, 0.2f);
  AddMesh(SharedCellPrism(CellShape::Square), Material::Make(c), {0, 0, 0}, {-90, 0, 0});
  // Taken before a light exists, so this is the ambient part alone, the base that the lit frame is
  // compared with.
  const Color ambientOnly = At(*Frame(), kCentre);

  GameObject& light = scene->CreateObject("light");
  // A yaw of 30 degrees gives the direction (0.5, 0, 0.87). The face looks along -z, so it
  // receives the light at 30 degrees from straight on, with a cosine of about 0.87.
  light.transform().SetEulerAngles({0, 30, 0});  // shining mostly along +z, onto the face
  light.AddComponent<Light>();
  const Color lit = At(*Frame(), kCentre);

  EXPECT_NEAR(rendertest::Hue(lit), rendertest::Hue(c), 8);
  EXPECT_NEAR(rendertest::Hue(ambientOnly), rendertest::Hue(c), 8);
  EXPECT_GT(lit.r, ambientOnly.r + 0.2f);
  EXPECT_NEAR(lit.r, c.r, 0.25f);
}

TEST_F(GlRendererTest, ScreenshotWritesTheLastFrameAsAPng) {
  testsupport::TempDir dir;
  const std::filesystem::path png = std::filesystem::path(dir.path()) / "shot.png";
  {
    testsupport::LogCapture log;
    // A screenshot needs a rendered frame: without one it returns false and logs a warning. The
    // inner block ends the log capture before the real drawing begins.
    EXPECT_FALSE(renderer->Screenshot(png));  // nothing rendered yet
    EXPECT_TRUE(log.HasWarning("nothing has been rendered"));
  }
  AddCamera({0, 0, -10}, Color::Rgb(0.0f, 0.2f, 0.4f));
  AddMesh(SharedCellPrism(CellShape::Hexagon), Material::Make(Color::Rgb(1, 0.8f, 0), Shading::Unlit), {0, 0, 0},
          {-90, 0, 0});
  // A rect near one corner: a frame written upside down or mirrored would not match.
  UiDrawList list;
  // Upside down, this rect would appear at y 200 to 260, and mirrored at x 420 to 520, so the
  // comparison of the pixels at the end would notice either.
  list.items.push_back(ScreenRect({20, 700}, {120, 760}, Color::Rgb(0.9f, 0.1f, 0.3f)));
  renderer->Render(*scene, list);
  ASSERT_TRUE(renderer->Screenshot(png));
  const auto loaded = Texture::FromFile(png);
  EXPECT_EQ(loaded->width(), 540);
  EXPECT_EQ(loaded->height(), 960);
  EXPECT_TRUE(ColorNear(At(*loaded, kCentre), Color::Rgb(1, 0.8f, 0), 0));
  EXPECT_TRUE(ColorNear(At(*loaded, {5, 950}), Color::Rgb(0.0f, 0.2f, 0.4f), 0));
  // The pixel checks above sample two places; this one compares the whole picture byte for byte,
  // which also covers the rect.
  EXPECT_TRUE(loaded->pixels() == renderer->ReadBack()->pixels()) << "the file holds the frame as drawn";
}

TEST_F(GlRendererTest, ScreenRectsDrawTheirColourFillAndClipInPlace) {
  AddCamera({0, 0, -10}, Color::Black());
  const Color orange = Color::Rgb(1, 0.5f, 0);
  struct Case {
    const char* name;
    UiDrawItem item;
    Vec2 inside;
    Vec2 outside;  // within the rect's corners, but cut away
  };
  UiDrawItem half = ScreenRect({100, 200}, {300, 260}, orange);
  half.fill = FillMethod::Horizontal;
  // Half of a rect 200 wide starting at x = 100 fills up to x = 200, so 110 is inside and 290 is
  // cut away.
  half.fillAmount = 0.5f;
  UiDrawItem top = ScreenRect({100, 200}, {300, 260}, orange);
  top.fill = FillMethod::Vertical;
  // With origin 1 the fill grows down from the top edge: half of the height 60 leaves y from 230
  // to 260, so 250 is filled and 210 is not.
  top.fillOrigin = 1;
  top.fillAmount = 0.5f;
  // Made square, 200 x 200 around (200, 300), so that a quarter turn covers exactly one quadrant.
  // The test points (120, 220) and (280, 380) lie in opposite ones.
  UiDrawItem radial = ScreenRect({100, 200}, {300, 400}, orange);
  radial.fill = FillMethod::Radial360;
  radial.fillAmount = 0.25f;  // clockwise from the bottom: the bottom-left quarter
  UiDrawItem clipped = ScreenRect({100, 200}, {300, 260}, orange);
  // The clip is x, y, width and height, not two corners: it keeps x from 100 to 150, so the point
  // at x = 200 is cut off though it lies within the rect.
  clipped.clip = Vec4(100, 200, 50, 60);
  const Case cases[] = {
      {"plain", ScreenRect({100, 200}, {300, 260}, orange), {110, 210}, {400, 210}},
      {"horizontal fill", half, {110, 230}, {290, 230}},
      {"vertical fill from the top", top, {200, 250}, {200, 210}},
      {"radial fill", radial, {120, 220}, {280, 380}},
      {"clip", clipped, {120, 230}, {200, 230}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiDrawList list;
    list.items.push_back(c.item);
    const auto frame = Frame(list);
    EXPECT_TRUE(ColorNear(At(*frame, c.inside), orange, kByte));
    EXPECT_TRUE(ColorNear(At(*frame, c.outside), Color::Black(), 0));
  }
}

TEST_F(GlRendererTest, ScreenItemsBlendInListOrderOverTheScene) {
  AddCamera({0, 0, -10}, Color::Black());
  AddMesh(SharedCellPrism(CellShape::Square), Material::Make(Color::Rgb(0, 0, 1), Shading::Unlit), {0, 0, 0},
          {-90, 0, 0});
  UiDrawList list;
  // Half-transparent white gives 0.5 + 0.5 * the colour beneath: blue becomes (0.5, 0.5, 1) and
  // black a middle grey. Half of 255 is no whole number, hence the tolerance of two steps.
  list.items.push_back(ScreenRect({0, 0}, {540, 960}, {1, 1, 1, 0.5f}));
  // Opaque and later in the list, so it must cover the white completely; drawn first, it would
  // come out pink.
  list.items.push_back(ScreenRect({0, 0}, {100, 100}, Color::Rgb(1, 0, 0)));
  const auto frame = Frame(list);
  EXPECT_TRUE(ColorNear(At(*frame, kCentre), Color::Rgb(0.5f, 0.5f, 1), 2 * kByte));
  EXPECT_TRUE(ColorNear(At(*frame, {300, 900}), Color::Rgb(0.5f, 0.5f, 0.5f), 2 * kByte));
  EXPECT_TRUE(ColorNear(At(*frame, {50, 50}), Color::Rgb(1, 0, 0), 0));
}

TEST_F(GlRendererTest, ScreenTextDrawsInsideItsRectOnly) {
  AddCamera({0, 0, -10}, Color::Black());
  UiDrawItem text = ScreenRect({100, 400}, {440, 560}, Color::Rgb(0, 1, 0));
  text.kind = UiDrawItem::Kind::Text;
  text.text = "8888";
  text.fontSize = 80;
  UiDrawList list;
  list.items.push_back(text);
  const auto frame = Frame(list);
  int inside = 0, outside = 0;
  for (int y = 0; y < frame->height(); y += 2)
    for (int x = 0; x < frame->width(); x += 2) {
      // `y` counts from the bottom like the rect's coordinates, while GetPixel counts from the
      // top, so the row is flipped. Both loops step by two, so one pixel in four is looked at.
      const Color c = frame->GetPixel(x, frame->height() - 1 - y);
      if (c.g < 0.5f) continue;
      (x >= 100 && x < 440 && y >= 400 && y < 560 ? inside : outside)++;
    }
  // Two hundred samples stand for roughly 800 green pixels, enough to tell real glyphs from stray
  // dots; not one may lie outside the rect.
  EXPECT_GT(inside, 200);
  EXPECT_EQ(outside, 0);
}

TEST_F(GlRendererTest, ManyCellsWithTheirOwnColoursShareOneInstancedDraw) {
  AddCamera({9.5f, 40, 14.5f}, Color::Black()).transform().SetEulerAngles({90, 0, 0});  // straight down
  const auto shared = Material::Make(Color::White(), Shading::Unlit);
  GameObject* first = nullptr;
  GameObject* last = nullptr;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 20; ++x) {
      GameObject& cell = AddMesh(SharedCellPrism(CellShape::Square), shared, {x, 0, y});
      auto& r = *cell.GetComponent<MeshRenderer>();
      // The renderers were given the same material, yet each cell must end with its own colour, so
      // material() has to yield one per renderer. The colour runs with the position: the first
      // cell is (0, 0, 0.5) and the last, at x = 19 and y = 29, is (1, 1, 0.5).
      r.material()->color = Color::Rgb(static_cast<float>(x) / 19, static_cast<float>(y) / 29, 0.5f);
      if (!first) first = &cell;
      last = &cell;
    }
  Camera& cam = *Camera::Main(*scene);
  const Vec3 a = cam.WorldToScreenPoint(first->transform().position() + Vec3(0, 0.25f, 0));
  const Vec3 b = cam.WorldToScreenPoint(last->transform().position() + Vec3(0, 0.25f, 0));
  // The cell at (9, 15) is neither the first nor the last, so it disappears when only two cells
  // are shown.
  const Vec3 middle = cam.WorldToScreenPoint({9, 0.25f, 15});
  auto frame = Frame();
  const RenderStats s = renderer->stats();
  // 20 x 30 cells with the same mesh but different colours must go out as one batch of 600
  // instances; colour must not split a batch.
  EXPECT_EQ(s.meshBatches, 1);
  EXPECT_EQ(s.meshInstances, 600);
  EXPECT_EQ(s.meshTriangles, 600 * static_cast<long>(SharedCellPrism(CellShape::Square)->triangleCount()));
  EXPECT_TRUE(ColorNear(At(*frame, {a.x, a.y}), Color::Rgb(0, 0, 0.5f), kByte));
  EXPECT_TRUE(ColorNear(At(*frame, {b.x, b.y}), Color::Rgb(1, 1, 0.5f), kByte));

  // Frames with fewer cells, then all again, reuse the instance data's room: each draws what it holds.
  for (int visible : {2, 600}) {
    int i = 0;
    for (Transform* t : scene->roots()) {
      GameObject* root = &t->gameObject();
      // The first and last cells stay on and, because || stops early, do not advance `i`. So
      // visible - 2 others are shown: none for 2, and the remaining 598 for 600. Roots without a
      // MeshRenderer, such as the camera, are left alone.
      if (root->GetComponent<MeshRenderer>()) root->SetActive(root == first || root == last || i++ < visible - 2);
    }
    frame = Frame();
    EXPECT_EQ(renderer->stats().meshInstances, visible);
    EXPECT_TRUE(ColorNear(At(*frame, {b.x, b.y}), Color::Rgb(1, 1, 0.5f), kByte));
    // Compares two truths: the middle is black exactly when two cells are shown. Old instance data
    // drawn by mistake would fail the first round, missing data the second.
    EXPECT_EQ(ColorNear(At(*frame, {middle.x, middle.y}), Color::Black(), kByte), visible == 2);
  }
}

TEST_F(GlRendererTest, HiddenObjectsAndDisabledRenderersDrawNothing) {
  AddCamera({0, 0, -10}, Color::Black());
  const auto red = Material::Make(Color::Rgb(1, 0, 0), Shading::Unlit);
  GameObject& parent = scene->CreateObject("parent");
  GameObject& cell = AddMesh(SharedCellPrism(CellShape::Square), red, {0, 0, 0}, {-90, 0, 0});
  cell.transform().SetParent(&parent.transform());
  EXPECT_TRUE(ColorNear(At(*Frame(), kCentre), Color::Rgb(1, 0, 0), 0));
  // Only the parent is switched off; the cell's own flag stays on, so the renderer has to respect
  // the state of the ancestors.
  parent.SetActive(false);
  EXPECT_TRUE(ColorNear(At(*Frame(), kCentre), Color::Black(), 0));
  // The parent is switched on again first, so that the last check depends on the disabled renderer
  // alone.
  parent.SetActive(true);
  cell.GetComponent<MeshRenderer>()->SetEnabled(false);
  EXPECT_TRUE(ColorNear(At(*Frame(), kCentre), Color::Black(), 0));
}

TEST_F(GlRendererTest, CamerasDrawInDepthOrderEachInItsViewport) {
  Camera& full = AddCamera({0, 0, -10}, Color::Rgb(1, 0, 0));
  Camera& right = AddCamera({0, 0, -10}, Color::Rgb(0, 0, 1));
  right.rect = {0.5f, 0, 0.5f, 1};
  // Cameras draw from the lowest depth up, and each clears its own viewport. With 1 the right half
  // is drawn after the full camera and stays blue; drawn before it, the half would be wiped red.
  right.depth = 1;
  auto frame = Frame();
  EXPECT_TRUE(ColorNear(At(*frame, {100, 480}), Color::Rgb(1, 0, 0), 0));
  EXPECT_TRUE(ColorNear(At(*frame, {400, 480}), Color::Rgb(0, 0, 1), 0));
  EXPECT_EQ(renderer->stats().cameras, 2);
  full.depth = 2;  // now the full-screen one clears over the other
  frame = Frame();
  EXPECT_TRUE(ColorNear(At(*frame, {400, 480}), Color::Rgb(1, 0, 0), 0));
}

TEST_F(GlRendererTest, BackFacesAreCulledAndMirroredObjectsStillShowTheirFront) {
  AddCamera({0, 0, -10}, Color::Black());
  const auto green = Material::Make(Color::Rgb(0, 1, 0), Shading::Unlit);
  GameObject& quad = AddMesh(SharedQuad(), green, {0, 0, 0});
  EXPECT_TRUE(ColorNear(At(*Frame(), kCentre), Color::Rgb(0, 1, 0), 0));  // the quad faces -z, the camera
  // Turned half round, the quad shows its back, which must not be drawn, so the black background
  // stays.
  quad.transform().SetEulerAngles({0, 180, 0});
  EXPECT_TRUE(ColorNear(At(*Frame(), kCentre), Color::Black(), 0));
  quad.transform().SetEulerAngles({0, 0, 0});
  // A negative scale on one axis reverses the winding of the triangles on screen. The renderer has
  // to allow for this, or culling would remove the front face as though it were the back.
  quad.transform().SetLocalScale({-1, 1, 1});  // mirrored: still facing the camera
  EXPECT_TRUE(ColorNear(At(*Frame(), kCentre), Color::Rgb(0, 1, 0), 0));
}

TEST_F(GlRendererTest, TransparentMaterialsBlendAndTextureOffsetsMoveThePicture) {
  AddCamera({0, 0, -10}, Color::Black());
  // Two pixels: red on the left, blue on the right.
  auto picture = std::make_shared<Texture>(2, 1, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255});
  // Nearest filtering without mipmaps keeps the two texels unmixed, so the colours can be compared
  // exactly.
  picture->filter = TextureFilter::Nearest;
  picture->mipmaps = false;
  auto m = Material::Make(Color::White(), Shading::Unlit);
  m->mainTexture = picture;
  GameObject& quad = AddMesh(SharedQuad(), m, {0, 0, 0});
  quad.transform().SetLocalScale({4, 4, 1});
  Camera& cam = *Camera::Main(*scene);
  // The quad is 4 units wide around x = 0, so x = -1 reads u = 0.25 and x = 1 reads u = 0.75, the
  // centres of the two texels.
  const Vec3 left = cam.WorldToScreenPoint({-1, 0, 0}), right = cam.WorldToScreenPoint({1, 0, 0});
  auto frame = Frame();
  EXPECT_TRUE(ColorNear(At(*frame, {left.x, left.y}), Color::Rgb(1, 0, 0), 0));
  EXPECT_TRUE(ColorNear(At(*frame, {right.x, right.y}), Color::Rgb(0, 0, 1), 0));
  // The quad draws with `m` itself, so a change shows in the next frame. An offset of 0.5 moves
  // the left point to u = 0.75, blue, and the right one to 1.25, which wraps to 0.25, red.
  m->SetMainTextureOffset({0.5f, 0});
  frame = Frame();
  EXPECT_TRUE(ColorNear(At(*frame, {left.x, left.y}), Color::Rgb(0, 0, 1), 0));
  EXPECT_TRUE(ColorNear(At(*frame, {right.x, right.y}), Color::Rgb(1, 0, 0), 0));  // wrapped round

  m->mainTexture = nullptr;
  // White at half alpha over black gives 0.5 in each channel. The texture is taken off first so
  // that the blend is the only thing measured.
  m->color = {1, 1, 1, 0.5f};
  m->mode = RenderMode::Transparent;
  EXPECT_TRUE(ColorNear(At(*Frame(), kCentre), Color::Rgb(0.5f, 0.5f, 0.5f), 2 * kByte));
}

TEST_F(GlRendererTest, AMinifiedTextureShowsTheMeanOfItsPixels) {
  AddCamera({0, 0, -10}, Color::Black());
  // Red and blue columns, 256 x 4 (the long thin strip of the cells' shine): drawn about 16
  // pixels across, it shows a level where each pixel averages many columns. A level missing from
  // the chain would show black; no mipmaps at all, red or blue.
  std::vector<std::uint8_t> px;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 256; ++x)
      px.insert(px.end(), {std::uint8_t(x % 2 ? 0 : 255), 0, std::uint8_t(x % 2 ? 255 : 0), 255});
  auto m = Material::Make(Color::White(), Shading::Unlit);
  m->mainTexture = std::make_shared<Texture>(256, 4, std::move(px));
  // At distance 10 with a 60 degree view, 960 pixels cover 11.55 units, about 83 pixels to the
  // unit, so 0.2 units are some 16 pixels. About 15 columns fall on each, and equal shares of red
  // and blue average to (0.5, 0, 0.5).
  AddMesh(SharedQuad(), m, {0, 0, 0}).transform().SetLocalScale({0.2f, 0.2f, 1});
  EXPECT_TRUE(ColorNear(At(*Frame(), kCentre), Color::Rgb(0.5f, 0, 0.5f), 2 * kByte));
}

TEST_F(GlRendererTest, ABlendedQuadThatShowsNothingIsNotDrawnAndAVisibleOneIs) {
  const Color background = Color::Rgb(0.2f, 0.3f, 0.4f);
  AddCamera({0, 0, -10}, background);
  // A bright band on a clear strip seen through half of it, as the cells' shine at rest.
  std::vector<std::uint8_t> px;
  // The band fills columns 56 to 59 of 64, so u from 0.875 to 0.9375; the other texels are white
  // too, but with no alpha.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 64; ++x) px.insert(px.end(), {255, 255, 255, std::uint8_t(x >= 56 && x < 60 ? 255 : 0)});
  auto band = std::make_shared<Texture>(64, 4, std::move(px));
  // Coarser levels would spread the band's alpha into the clear texels beside it, and a window
  // that is clear at full size would no longer count as clear.
  band->mipmaps = false;
  auto m = Material::Make({1, 1, 1, 0.6f}, Shading::Unlit);
  m->mode = RenderMode::Additive;
  m->mainTexture = band;
  m->textureScale = {0.5f, 1};
  GameObject& quad = AddMesh(SharedQuad(), m, {0, 0, 0});
  quad.transform().SetLocalScale({4, 4, 1});
  // Draws a frame and returns its instance count, after checking that count and picture agree:
  // something is drawn exactly when the centre differs from the background. The frame comes first,
  // since it is what updates the stats.
  const auto drawn = [&] {
    const Color at = At(*Frame(), kCentre);
    EXPECT_EQ(renderer->stats().meshInstances > 0, !ColorNear(at, background, kByte)) << "drawn yet unseen";
    return renderer->stats().meshInstances;
  };
  struct Case {
    const char* what;
    std::function<void()> set;
    int instances;
  } cases[] = {
      {"the band outside the window",
       [&] {
         // With a scale of 0.5 the quad shows u from 1 to 1.5, which wraps to 0 to 0.5, wholly
         // clear of the band.
         m->SetMainTextureOffset({1, 0});
       },
       0},
      {"the band inside it",
       [&] {
         // The quad shows u from 0.65625 to 1.15625. Its centre reads 0.65625 + 0.25 = 0.90625,
         // the middle of the band, which is why `drawn` can judge by the centre pixel.
         m->SetMainTextureOffset({0.65625f, 0});
       },
       1},
      {"clear colour",
       [&] {
         m->color = {1, 1, 1, 0};
       },
       0},
      {"a fraction of a step",
       [&] {
         // 0.001 * 255 is about a quarter of a step, too little to change an 8-bit channel, so the
         // quad can be left out with no visible difference.
         m->color = {1, 1, 1, 0.001f};
       },
       0},
      {"a step",
       [&] {
         // Two steps of white added to the background exceed the one-step tolerance in `drawn`, so
         // the difference can be measured there.
         m->color = {1, 1, 1, 2 * kByte};
       },
       1},
      {"squashed flat to a line",
       [&] {
         // The quad lies in the x-y plane, so no height means no area, and nothing can show.
         quad.transform().SetLocalScale({4, 0, 1});
       },
       0},
      {"a quad flat in depth still shows",
       [&] {
         // The quad has no thickness, so its area survives a z scale of 0, though the matrix can
         // no longer be inverted. A test for a zero determinant would wrongly drop it.
         quad.transform().SetLocalScale({4, 4, 0});
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case changes a single thing, so the colour, offset and scale are first put back to a
    // state in which the band is visible.
    m->color = {1, 1, 1, 0.6f};
    m->SetMainTextureOffset({0.65625f, 0});  // the band across the middle
    quad.transform().SetLocalScale({4, 4, 1});
    c.set();
    EXPECT_EQ(drawn(), c.instances);
  }
  // Opaque surfaces are drawn as they are, whatever their picture's alpha.
  m->SetMainTextureOffset({1, 0});
  // The window is clear again, but an opaque surface does not blend by alpha: its texels are white
  // in colour and cover the background, so leaving it out would show.
  m->mode = RenderMode::Opaque;
  EXPECT_EQ(drawn(), 1);
}

TEST_F(GlRendererTest, PlainAndWhiteTexturedSurfacesDrawTheSameInEveryMode) {
  const Color background = Color::Rgb(0.1f, 0.2f, 0.3f);
  AddCamera({0, 0, -10}, background);
  scene->CreateObject("light").AddComponent<Light>().transform().SetEulerAngles({0, 30, 0});
  // One white opaque texel multiplies the colour by one, so using it must change nothing.
  auto white = std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
  auto m = Material::Make({0.8f, 0.4f, 0.2f, 0.75f});
  AddMesh(SharedQuad(), m, {0, 0, 0});
  for (Shading shading : {Shading::Lit, Shading::Unlit})
    for (RenderMode mode : {RenderMode::Opaque, RenderMode::Cutout, RenderMode::Transparent, RenderMode::Additive}) {
      // The trace packs both values into one number: the tens are the shading, the units the mode.
      SCOPED_TRACE(static_cast<int>(shading) * 10 + static_cast<int>(mode));
      m->shading = shading;
      m->mode = mode;
      m->mainTexture = nullptr;
      const Color plain = At(*Frame(), kCentre);
      m->mainTexture = white;
      const Color textured = At(*Frame(), kCentre);
      // No tolerance: surfaces with and without a texture must give the same bytes, or a material
      // would shift in colour when a white picture is put on it.
      EXPECT_TRUE(ColorNear(plain, textured, 0));
      // Two frames in which nothing was drawn would also be equal, so the surface must stand out
      // from the background.
      EXPECT_FALSE(ColorNear(plain, background, 4 * kByte));  // it drew
    }
}

TEST_F(GlRendererTest, ATextureTooLargeForTheDriverDrawsPlainWithOneError) {
  AddCamera({0, 0, -10}, Color::Black());
  GLint max = 0;
  // The limit differs between drivers, so it is asked for, and the texture is made one texel wider
  // than that.
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max);
  auto m = Material::Make(Color::Rgb(0, 1, 0), Shading::Unlit);
  // The picture is zero throughout, so if it were used the surface could not be green; the
  // material's plain colour shows that it was left out.
  m->mainTexture = std::make_shared<Texture>(max + 1, 1, std::vector<std::uint8_t>((max + 1) * 4, 0));
  AddMesh(SharedQuad(), m, {0, 0, 0});
  testsupport::LogCapture log;
  EXPECT_TRUE(ColorNear(At(*Frame(), kCentre), Color::Rgb(0, 1, 0), 0));
  // The second frame meets the same texture again and must not log a second error, or a running
  // game would fill its log.
  Frame();
  EXPECT_EQ(log.errors().size(), 1u);
  EXPECT_TRUE(log.HasError("larger than"));
}

TEST_F(GlRendererTest, WorldTextSpritesAndParticlesDraw) {
  AddCamera({0, 0, -10}, Color::Black());
  GameObject& text = scene->CreateObject("text");
  TextMesh& tm = text.AddComponent<TextMesh>("8");
  tm.fontSize = 200;  // two units tall
  tm.color = Color::Rgb(0, 1, 0);
  GameObject& sprite = scene->CreateObject("sprite");
  sprite.transform().SetPosition({-2, 3, 0});
  sprite.AddComponent<SpriteRenderer>().color = Color::Rgb(1, 0, 1);  // no picture: a unit square
  GameObject& sparks = scene->CreateObject("sparks");
  sparks.transform().SetPosition({2, -3, 0});
  ParticleSystem& ps = sparks.AddComponent<ParticleSystem>();
  ps.Stop();
  // With no speed and no radius the particles stay on one spot, so the twenty emitted below
  // overlap and their additive light sums up at a known pixel.
  ps.startSpeed = {0, 0};
  ps.startSize = {1, 1};
  ps.radius = 0;
  ps.mode = RenderMode::Additive;
  ps.Emit(20);

  Camera& cam = *Camera::Main(*scene);
  const auto frame = Frame();
  int green = 0;
  // Searches the 200 x 200 pixels around the middle, where the text object stands at the origin.
  // The bright-green threshold leaves out most of the glyph's soft edge.
  for (int y = 380; y < 580; ++y)
    for (int x = 170; x < 370; ++x) green += frame->GetPixel(x, 959 - y).g > 0.9f ? 1 : 0;
  EXPECT_GT(green, 500);
  const Vec3 s = cam.WorldToScreenPoint({-2, 3, 0});
  EXPECT_TRUE(ColorNear(At(*frame, {s.x, s.y}), Color::Rgb(1, 0, 1), 0));
  const Vec3 p = cam.WorldToScreenPoint({2, -3, 0});
  EXPECT_GT(At(*frame, {p.x, p.y}).r, 0.9f);  // twenty soft dots added up
  EXPECT_TRUE(ColorNear(At(*frame, {20, 20}), Color::Black(), 0));
}

TEST_F(GlRendererTest, WorldSpaceInterfaceIsDepthTestedAgainstTheBoard) {
  AddCamera({0, 0, -10}, Color::Black());
  AddMesh(SharedQuad(), Material::Make(Color::Rgb(0, 0, 1), Shading::Unlit), {-1, 0, 0});  // in front
  UiDrawItem item;
  item.worldSpace = true;
  // The corners go round from the bottom left by the top left and top right to the bottom right.
  // At z = 1 they lie behind the quad, which stands at z = 0.
  item.corners[0] = {-2, -1, 1};
  item.corners[1] = {-2, 1, 1};
  item.corners[2] = {2, 1, 1};
  item.corners[3] = {2, -1, 1};
  item.color = Color::Rgb(1, 1, 0);
  UiDrawList list;
  list.items.push_back(item);
  Camera& cam = *Camera::Main(*scene);
  const auto frame = Frame(list);
  // Seen from z = -10, the line to (-1, 0, 1) crosses z = 0 at x = -0.91, inside the quad's -1.5
  // to -0.5, so it is covered. The line to (1.5, 0, 1) crosses at 1.36 and is free. Interface is
  // drawn over the scene, so only the depth test can hide it here.
  const Vec3 hidden = cam.WorldToScreenPoint({-1, 0, 1}), shown = cam.WorldToScreenPoint({1.5f, 0, 1});
  EXPECT_TRUE(ColorNear(At(*frame, {hidden.x, hidden.y}), Color::Rgb(0, 0, 1), 0));
  EXPECT_TRUE(ColorNear(At(*frame, {shown.x, shown.y}), Color::Rgb(1, 1, 0), 0));
}

TEST_F(GlRendererTest, ABevelledPrismLooksAsTheRoundedSlabItStandsFor) {
  // Seen from above and aside, lit, about 80 pixels across as on a phone's board: the flat caps
  // with the bevel shaded per pixel against the rings of triangles, pixel by pixel; the same caps
  // with no bevel shaded differ over the bands round the top, and so would a bevel turned the
  // wrong way.
  AddCamera({0, 0, -10}, Color::Rgb(0, 0, 0.3f));
  GameObject& light = scene->CreateObject("light");
  light.transform().SetEulerAngles({40, -30, 0});
  light.AddComponent<Light>();
  const auto material = Material::Make(Color::Rgb(0.3f, 0.35f, 0.5f));
  material->specular = 0.3f;
  // Each mesh gets the same material, place and turn, and is removed once its frame is taken, so
  // the frames differ by the mesh alone.
  const auto draw = [&](std::shared_ptr<const Mesh> mesh) {
    GameObject& cell = AddMesh(std::move(mesh), material, {0, 0, 0}, {-55, 15, 0});
    const auto frame = Frame();
    scene->DestroyImmediate(cell);
    return frame;
  };
  for (CellShape shape : {CellShape::Triangle, CellShape::Square, CellShape::Hexagon}) {
    SCOPED_TRACE(static_cast<int>(shape));
    const auto expected = draw(SharedCellPrism(shape));
    const CellMeshOptions o;
    const std::vector<Vec2> full = CellFootprint(shape);
    // The slab function takes the outline it is given, so half the gap between cells is taken off
    // here to match the size of the finished prisms.
    const std::vector<Vec2> inset = Inset(full, EdgeNormals(full), o.gap / 2);
    const auto unbevelled = draw(BevelledSlabMesh(inset, o.height, o.cornerRadius, 0));
    const auto got = draw(SharedBevelledCellPrism(shape));
    ASSERT_TRUE(expected && unbevelled && got);
    const Color background = At(*expected, {5, 5});
    // Counts the pixels that differ clearly from the expected frame, and through `shown` those
    // where either frame has something. Pixels that are background in both are passed over, as
    // they would only dilute the share.
    const auto differing = [&](const Texture& frame, int& shown) {
      int differ = 0;
      shown = 0;
      for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
          const Color a = expected->GetPixel(x, y), b = frame.GetPixel(x, y);
          if (ColorNear(a, background, 0) && ColorNear(b, background, 0)) continue;
          ++shown;
          // 0.06 is about 15 steps of 255, so small differences between normals worked out per
          // pixel and those of the rings pass, while a wrongly shaded band does not.
          if (!ColorNear(a, b, 0.06f)) ++differ;
        }
      return differ;
    };
    int shown = 0, shownFlat = 0;
    const int differ = differing(*got, shown), differFlat = differing(*unbevelled, shownFlat);
    // Guards the ratios below: with little or nothing on screen they would say nothing about the
    // bevel.
    EXPECT_GT(shown, 2000);
    // What is left is mostly the slabs' lower edge, round on the rings and sharp on the caps (in a
    // cell it stands inside the back panel), the wall's side of the bevel and the silhouette's
    // last pixel.
    EXPECT_LT(differ, shown / 5) << differ << " of " << shown << " pixels differ";
    // In whole numbers: the shaded bevel must have fewer than three quarters of the differing
    // pixels that the slab without one has. With 400 for the plain slab, 299 passes and 300 fails.
    EXPECT_LT(differ * 4, differFlat * 3) << differ << " pixels differ, " << differFlat << " without the bevel";
  }
}

}  // namespace

TEST_F(GlRendererTest, ALostContextDrawsNothingAndEverythingIsMadeAnewWhenItIsBack) {
  // A lit mesh with a texture and interface text: programs, buffers, textures and glyphs.
  AddCamera({0, 0, -10}, Color::Rgb(0, 0, 0.5f));
  AddMesh(SharedCellPrism(CellShape::Hexagon), Material::Make(Color::Rgb(1, 0.5f, 0)), {0, 0, 0}, {-60, 20, 0});
  UiDrawItem text = ScreenRect({100, 700}, {440, 860}, Color::Rgb(0, 1, 0));
  text.kind = UiDrawItem::Kind::Text;
  text.text = "42";
  text.fontSize = 80;
  UiDrawList list;
  list.items.push_back(text);
  const auto before = Frame(list);

  // The scene and the list are kept as they are, so the frame after the loss has to be rebuilt
  // from them alone.
  renderer->SetContextLost(true);
  renderer->Render(*scene, list);
  // Null rather than the frame from before the loss: an old picture must not pass for a new one.
  EXPECT_EQ(renderer->ReadBack(), nullptr) << "nothing is drawn without a context";
  EXPECT_EQ(renderer->stats().drawCalls, 0);

  renderer->SetContextLost(false);
  const auto after = Frame(list);
  ASSERT_NE(after, nullptr);
  // A byte-for-byte match, so a texture, buffer or glyph not made again, or made differently,
  // would show.
  EXPECT_TRUE(after->pixels() == before->pixels()) << "the frame is drawn again as it was";
}
