// Rendering benchmarks: frames of a full 20 x 30 board drawn offscreen, cells built as the game's templates are.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/standalone_services.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/cell_sprite.hpp"
#include "engine/render/gl_renderer.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/mesh_shapes.hpp"
#include "engine/render/sdl_gl_surface.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/render/ui_geometry.hpp"
#include "engine/store/resource_folder.hpp"

namespace {

using namespace engine;
using namespace engine::render;

constexpr int kColumns = 20;
constexpr int kRows = 30;

/// GRIDLIGHT_BENCH_SIZE=WxH sets the frame size (540x960 when unset).
SdlGlSurface* Surface() {
  static SdlGlSurface* surface = [] {
    SurfaceOptions o;
    if (const char* size = std::getenv("GRIDLIGHT_BENCH_SIZE"))
      if (std::sscanf(size, "%dx%d", &o.width, &o.height) != 2) o.width = 540, o.height = 960;
    o.hidden = true;
    o.offscreenDriver = true;
    return new SdlGlSurface(o);  // lives as long as the process, like the GL driver
  }();
  return surface;
}

/// A board as the game builds it: per cell a root with a hidden placeholder, a body holding the
/// prism (with its own material copy), a hidden solution mark, a clue layer (shown with its number
/// on every fourth cell) and a back panel sprite under the body.
struct Board {
  ResourceFolder resources{ResourceFolder::DefaultRoot()};
  GlRenderer renderer;
  StandaloneServices services;
  std::unique_ptr<Scene> scene;
  UiDrawList ui;

  /// `bevelled`: the prisms as the game draws them (flat caps, the bevel shaded per pixel);
  /// otherwise the rounded slabs built from rings of triangles.
  Board(CellShape shape, RenderMode panelMode, int samples = kChooseSamples, bool bevelled = true)
      : renderer(*Surface(), resources, GlRendererOptions{samples}) {
    scene = std::make_unique<Scene>(services.Use(renderer).services());
    GameObject& cam = scene->CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({9.5f, 26, -36});
    cam.transform().SetEulerAngles({50, 0, 0});
    cam.AddComponent<Camera>().backgroundColor = ColorFromHex("#1E2433");
    scene->CreateObject("light").AddComponent<Light>().transform().SetEulerAngles({50, -30, 0});
    GameObject& floor = scene->CreateObject("floor");
    floor.transform().SetPosition({9.5f, -0.8f, -14});
    floor.AddComponent<MeshFilter>(PlaneMesh(60));
    floor.AddComponent<MeshRenderer>(Material::Make(ColorFromHex("#2B3245")));

    const auto prism = bevelled ? SharedBevelledCellPrism(shape) : SharedCellPrism(shape);
    const auto cellMaterial = Material::Make(ColorFromHex("#DDE3EA"));
    const auto markMaterial = Material::Make(Color::Rgb(1, 1, 0), Shading::Unlit);
    const auto face = CellFaceSprite(shape);
    const Vec2 step = CellSpacing(shape);
    for (int y = 0; y < kRows; ++y)
      for (int x = 0; x < kColumns; ++x) {
        GameObject& cell = scene->CreateObject(std::to_string(x) + "," + std::to_string(y));
        const float rowShift = shape == CellShape::Hexagon && y % 2 ? -0.5f : 0.0f;
        cell.transform().SetPosition({x * step.x + rowShift, 0, -y * step.y});
        if (shape == CellShape::Triangle && (x + y) % 2) cell.transform().SetEulerAngles({0, 180, 0});
        GameObject& placeholder = scene->CreateObject("placeholder", &cell.transform());
        placeholder.AddComponent<MeshFilter>(prism);
        placeholder.AddComponent<MeshRenderer>(cellMaterial);
        placeholder.SetActive(false);

        GameObject& body = scene->CreateObject("body", &cell.transform());
        body.transform().SetLocalPosition({0, (x + y) % 3 == 0 ? 0.0f : -0.5f, 0});
        GameObject& mesh = scene->CreateObject("mesh", &body.transform());
        mesh.AddComponent<MeshFilter>(prism);
        auto& renderer = mesh.AddComponent<MeshRenderer>(cellMaterial);
        renderer.material()->color = Color::Rgb(0.3f + 0.7f * x / kColumns, 0.4f, 0.3f + 0.7f * y / kRows);

        GameObject& mark = scene->CreateObject("mark", &cell.transform());
        mark.AddComponent<MeshFilter>(SharedQuad());
        mark.AddComponent<MeshRenderer>(markMaterial);
        mark.SetActive(false);

        GameObject& clue = scene->CreateObject("clue", &cell.transform());
        clue.transform().SetLocalPosition({0, 0.26f, 0});
        clue.transform().SetLocalEulerAngles({90, 0, 0});
        TextMesh& number = clue.AddComponent<TextMesh>(std::to_string((x * 7 + y) % 5));
        number.characterSize = 0.9f;
        number.bold = true;
        clue.SetActive((x + y) % 4 == 0);

        GameObject& back = scene->CreateObject("back panel", &body.transform());
        back.transform().SetLocalPosition({0, -0.27f, 0});
        back.transform().SetLocalEulerAngles({90, 0, 0});
        auto& sprite = back.AddComponent<SpriteRenderer>(face);
        sprite.color = Color::Rgb(0.9f, 0.5f, 0.2f);
        sprite.mode = panelMode;
      }

    const auto rect = ScreenRectItem;
    UiDrawItem title = rect({0, 860}, {540, 940}, Color::White());
    title.kind = UiDrawItem::Kind::Text;
    title.text = "LEVEL 128";
    title.fontSize = 48;
    title.bold = true;
    ui.items = {rect({60, 820}, {480, 836}, {1, 1, 1, 0.25f}), rect({60, 820}, {300, 836}, ColorFromHex("#6BCB77")),
                title, rect({0, 0}, {540, 110}, ColorFromHex("#151A26"))};
  }

  void Frame() {
    renderer.Render(*scene, ui);
    glFinish();  // count the GPU's work, not only its queueing
  }
};

void Report(benchmark::State& state, const Board& board) {
  const RenderStats s = board.renderer.stats();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draws"] = s.drawCalls;
  state.counters["instances"] = s.meshInstances;
  state.counters["triangles"] = static_cast<double>(s.meshTriangles);
  state.counters["samples"] = board.renderer.samples();
}

/// range(0): cell style 3, 4 or 6; range(1): samples per pixel (-1: the renderer's choice, as shipped);
/// range(2): 1 the prisms as the game draws them, 0 the rounded slabs of rings they were.
void BM_BoardFrame(benchmark::State& state) {
  Board board(static_cast<CellShape>(state.range(0)), RenderMode::Cutout, static_cast<int>(state.range(1)),
              state.range(2) != 0);
  board.Frame();  // first uploads and rasters out of the measurement
  for (auto _ : state) board.Frame();
  // GRIDLIGHT_BENCH_SHOT=FILE.png: the last frame measured, to look at.
  if (const char* shot = std::getenv("GRIDLIGHT_BENCH_SHOT")) board.renderer.Screenshot(shot);
  Report(state, board);
}
BENCHMARK(BM_BoardFrame)
    ->ArgsProduct({{3, 4, 6}, {kChooseSamples, 4, 0}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

/// Back panels blended instead of cut out: sorted back to front with the numbers, so they batch less.
void BM_BoardFrameBlendedPanels(benchmark::State& state) {
  Board board(CellShape::Square, RenderMode::Transparent);
  board.Frame();
  for (auto _ : state) board.Frame();
  Report(state, board);
}
BENCHMARK(BM_BoardFrameBlendedPanels)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

/// The scene walk and batching alone (no GL work waited for).
void BM_BoardSubmitOnly(benchmark::State& state) {
  Board board(CellShape::Square, RenderMode::Cutout);
  board.Frame();
  for (auto _ : state) board.renderer.Render(*board.scene, board.ui);
  glFinish();
  Report(state, board);
}
BENCHMARK(BM_BoardSubmitOnly)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

/// Clear, resolve and present only; range(0): samples per pixel (-1: the renderer's choice).
void BM_EmptyFrame(benchmark::State& state) {
  ResourceFolder resources{ResourceFolder::DefaultRoot()};
  GlRenderer renderer{*Surface(), resources, GlRendererOptions{static_cast<int>(state.range(0))}};
  StandaloneServices services;
  Scene scene(services.Use(renderer).services());
  scene.CreateObject("cam").AddComponent<Camera>();
  for (auto _ : state) {
    renderer.Render(scene, {});
    glFinish();
  }
}
BENCHMARK(BM_EmptyFrame)
    ->Arg(kChooseSamples)
    ->Arg(4)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
