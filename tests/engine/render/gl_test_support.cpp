// Test helpers for rendering: the shared surface, the scene fixture and pixel checks.
#include "tests/engine/render/gl_test_support.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/render/mesh_filter.hpp"
#include "engine/render/mesh_renderer.hpp"

using namespace engine;
using namespace engine::render;

// Mesa's llvmpipe runs LLVM, whose thread-local storage is dynamic; GCC 12's LeakSanitizer can
// crash at exit reading it back when it tracks __tls_get_addr (how badly depends on the memory
// layout of the run). Without that tracking the leak check itself still runs.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

namespace rendertest {

SdlGlSurface* SharedSurface(std::string* whyNot) {
  static std::string failure;
  // Never destroyed: it lives as long as the test process, like the GL driver behind it.
  static SdlGlSurface* surface = []() -> SdlGlSurface* {
    SurfaceOptions o;
    o.hidden = true;
    o.offscreenDriver = true;
    try {
      return new SdlGlSurface(o);
    } catch (const std::exception& e) {
      failure = e.what();
      return nullptr;
    }
  }();
  if (whyNot) *whyNot = failure;
  return surface;
}

void GlRenderTest::SetUp() {
  std::string why;
  SdlGlSurface* surface = SharedSurface(&why);
  if (!surface) GTEST_SKIP() << "no GL context in this environment: " << why;
  renderer = std::make_unique<GlRenderer>(*surface, resources);
  scene = std::make_unique<Scene>(services.Use(*renderer).services());
}

void GlRenderTest::TearDown() {
  scene.reset();
  renderer.reset();
}

Camera& GlRenderTest::AddCamera(Vec3 position, Color background) {
  GameObject& go = scene->CreateObject("Main Camera");
  go.SetTag("MainCamera");
  go.transform().SetPosition(position);
  Camera& cam = go.AddComponent<Camera>();
  cam.backgroundColor = background;
  return cam;
}

GameObject& GlRenderTest::AddMesh(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material, Vec3 position,
                                  Vec3 euler) {
  GameObject& go = scene->CreateObject("mesh");
  go.transform().SetPosition(position);
  go.transform().SetEulerAngles(euler);
  go.AddComponent<MeshFilter>(std::move(mesh));
  go.AddComponent<MeshRenderer>(std::move(material));
  return go;
}

std::shared_ptr<Texture> GlRenderTest::Frame(const UiDrawList& ui) {
  renderer->Render(*scene, ui);
  return renderer->ReadBack();
}

Color GlRenderTest::At(const Texture& frame, Vec2 screen) {
  const int x = std::clamp(static_cast<int>(std::floor(screen.x)), 0, frame.width() - 1);
  const int y = std::clamp(static_cast<int>(std::floor(screen.y)), 0, frame.height() - 1);
  return frame.GetPixel(x, frame.height() - 1 - y);
}

::testing::AssertionResult ColorNear(const Color& a, const Color& e, float tol) {
  const bool ok = std::abs(a.r - e.r) <= tol && std::abs(a.g - e.g) <= tol && std::abs(a.b - e.b) <= tol &&
                  std::abs(a.a - e.a) <= tol;
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << a.r * 255 << ", " << a.g * 255 << ", " << a.b * 255 << ", "
                                       << a.a * 255 << "), expected (" << e.r * 255 << ", " << e.g * 255 << ", "
                                       << e.b * 255 << ", " << e.a * 255 << ") within " << tol * 255;
}

float Hue(const Color& c) {
  const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
  const float d = mx - mn;
  if (d <= 0) return 0;
  float h = 0;
  if (mx == c.r)
    h = std::fmod((c.g - c.b) / d, 6.0f);
  else if (mx == c.g)
    h = (c.b - c.r) / d + 2;
  else
    h = (c.r - c.g) / d + 4;
  h *= 60;
  return h < 0 ? h + 360 : h;
}

}  // namespace rendertest
