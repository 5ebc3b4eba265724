// GlRenderer: the frame — cameras, passes and presentation.
#include "engine/render/gl_renderer.hpp"

#include <epoxy/gl.h>

#include <cmath>
#include <exception>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_collector.hpp"
#include "engine/render/frame_target.hpp"
#include "engine/render/gpu_cache.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_pass.hpp"
#include "engine/render/png_file.hpp"
#include "engine/render/program_binary_cache.hpp"
#include "engine/render/scene_gather.hpp"
#include "engine/render/stream_buffers.hpp"
#include "engine/render/text_cache.hpp"
#include "engine/render/text_rasterizer.hpp"
#include "engine/render/ui_collector.hpp"
#include "engine/render/ui_pass.hpp"
#include "engine/store/resource_folder.hpp"

namespace engine::render {

namespace {

// Missing or unreadable fonts do not stop the renderer: it logs the reason and carries on with a
// null rasteriser, which the text cache is then built with.
std::unique_ptr<TextRasterizer> LoadFonts(const ResourceFolder& resources) {
  try {
    return TextRasterizer::FromResources(resources);
  } catch (const std::exception& e) {
    LogError(std::string("text will not be drawn: ") + e.what());
    return nullptr;
  }
}

Vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

std::string GlString(GLenum name) {
  const auto* s = reinterpret_cast<const char*>(glGetString(name));
  // glGetString returns null on an error, and a std::string must not be made from null.
  return s ? s : "";
}

std::string DriverName() { return GlString(GL_RENDERER); }

std::unique_ptr<ProgramBinaryCache> OpenProgramCache(const DataFolder* folder) {
  if (!folder) return nullptr;
  // A driver need not accept binaries made by another driver or version, so the cache is told all
  // three strings. They can only be read with the context current.
  return std::make_unique<ProgramBinaryCache>(
      *folder, GlString(GL_VENDOR) + " | " + GlString(GL_RENDERER) + " | " + GlString(GL_VERSION));
}

}  // namespace

// Holds all that belongs to one GL context, so losing the context means dropping this object and
// making another. Members are built in the order they are declared, not the order of the
// initialiser list: fonts must stay before text, streams and programCache before the passes, and
// cache and text before the collectors that refer to them.
struct GlRenderer::Impl {
  Impl(GlSurface& s, const ResourceFolder& resources, const GlRendererOptions& options,
       const DataFolder* programCacheFolder)
      : surface(s),
        target(ChooseSamples(options.samples, DriverName())),
        fonts(LoadFonts(resources)),
        text(fonts.get()),
        programCache(OpenProgramCache(programCacheFolder)),
        meshPass(s.isGles(), streams, programCache.get()),
        uiPass(s.isGles(), streams, programCache.get()),
        draws(cache, text),
        ui(cache, text) {}

  void Render(Scene& scene, const UiDrawList& list, const RenderSettings& settings);
  void DrawCamera(const Camera& cam, Vec2 size, const UiDrawList* worldUi, const RenderSettings& settings);

  GlSurface& surface;
  GpuCache cache;
  FrameTarget target;
  std::unique_ptr<TextRasterizer> fonts;
  TextCache text;
  StreamBuffers streams;
  std::unique_ptr<ProgramBinaryCache> programCache;
  MeshPass meshPass;
  UiPass uiPass;
  DrawCollector draws;
  UiCollector ui;
  SceneGather gather;
  std::vector<MeshDraw> opaque, transparent;
  UiBatchList uiBatches;
  RenderStats stats;
  std::string lastError;  // logged once until another comes
};

void GlRenderer::Impl::Render(Scene& scene, const UiDrawList& list, const RenderSettings& settings) {
  surface.MakeCurrent();
  stats = {};
  const Vec2 size = surface.drawableSize();
  // Leaves before the target is touched, so the last presented frame stays as it was, while the
  // stats read zero.
  if (size.x < 1 || size.y < 1) return;  // minimised
  // Runs before any draws are collected, because they hold pointers to meshes the cache handed
  // out.
  cache.Purge();
  streams.BeginFrame();
  target.Resize(glm::ivec2(size), surface.presents());
  target.BindForDrawing();
  glViewport(0, 0, target.size().x, target.size().y);
  // A clear obeys both the scissor and the depth mask. State left by earlier drawing could
  // otherwise limit it to a part of the frame or leave old depth in place.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  gather.Collect(scene);
  const Camera* main = Camera::Main(scene);
  // The world part of the interface is drawn with the main camera alone, so further cameras do not
  // repeat it.
  for (const Camera* cam : gather.cameras) DrawCamera(*cam, size, cam == main ? &list : nullptr, settings);

  // Each camera set its own viewport; the screen interface covers the whole frame again. The
  // projection below maps one unit to one pixel, with the origin at the bottom left.
  glViewport(0, 0, target.size().x, target.size().y);
  ui.CollectScreen(list, uiBatches);
  uiPass.Draw(uiBatches, glm::ortho(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f), false, stats);

  target.Present();
  text.EndFrame();
}

void GlRenderer::Impl::DrawCamera(const Camera& cam, Vec2 size, const UiDrawList* worldUi,
                                  const RenderSettings& settings) {
  const Vec4 r = cam.PixelRect(size);
  const GLint x = static_cast<GLint>(std::lround(r.x)), y = static_cast<GLint>(std::lround(r.y));
  const GLsizei w = static_cast<GLsizei>(std::lround(r.z)), h = static_cast<GLsizei>(std::lround(r.w));
  // A rectangle that rounds to no pixels, say 0.4 wide, is neither drawn nor counted in the stats.
  if (w <= 0 || h <= 0) return;
  ++stats.cameras;
  glViewport(x, y, w, h);
  if (cam.clearFlags != CameraClear::Nothing) {
    // glClear ignores the viewport, so the scissor is what keeps one camera from wiping what
    // another drew beside it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    const Color& bg = cam.backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClear(cam.clearFlags == CameraClear::SolidColor ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT
                                                      : GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }

  const Transform& t = cam.transform();
  const CameraView view{t.position(), t.rotation(), cam.cullingMask};
  MeshFrame frame;
  frame.viewProjection = cam.ProjectionMatrix(size) * cam.ViewMatrix();
  frame.cameraPosition = view.position;
  frame.ambientSky = Rgb(settings.ambientSky);
  frame.ambientGround = Rgb(settings.ambientGround);
  frame.multisampled = target.samples() > 0;
  frame.plainTexture = cache.White();
  // Without a light the frame keeps the defaults of MeshFrame. The vector points against the
  // light's forward: one shining along (0, -1, 0) gives (0, 1, 0).
  if (gather.light) {
    frame.toLight = -glm::normalize(gather.light->transform().forward());
    frame.lightColor = Rgb(gather.light->color) * gather.light->intensity.get();
  }

  // Both lists are refilled for each camera. Opaque draws go first so that the blended ones have
  // finished surfaces to blend over, and grouping works on the transparent list after it has been
  // sorted.
  draws.Collect(gather, view, opaque, transparent);
  SortOpaque(opaque);
  meshPass.Draw(opaque, frame, stats);
  SortTransparent(transparent);
  GroupTransparent(transparent, frame.viewProjection);
  meshPass.Draw(transparent, frame, stats);

  if (worldUi) {
    // The last value is the pixels that one world unit covers at distance 1, from the height of
    // this camera's own rectangle. With 1080 pixels and a field of view of 60 degrees it is 1080 /
    // (2 * 0.577), about 935.
    const UiWorldView uiView{view.position, view.rotation * Vec3(0, 0, 1),
                             static_cast<float>(h) / (2 * std::tan(cam.fieldOfView * kDeg2Rad / 2))};
    ui.CollectWorld(*worldUi, uiView, uiBatches);
    uiPass.Draw(uiBatches, frame.viewProjection, true, stats);
  }
}

GlRenderer::GlRenderer(GlSurface& surface, const ResourceFolder& resources, const GlRendererOptions& options,
                       const DataFolder* programCacheFolder)
    : surface_(surface), resources_(resources), options_(options), programCacheFolder_(programCacheFolder) {
  // A failure here reaches the caller, unlike in SetContextLost, which logs it.
  Make();
}

void GlRenderer::Make() {
  surface_.MakeCurrent();
  // The new Impl is assigned only once it is complete. If building it throws, impl_ keeps its
  // former value.
  impl_ = std::make_unique<Impl>(surface_, resources_, options_, programCacheFolder_);
}

GlRenderer::~GlRenderer() {
  // GL objects go with the context current.
  surface_.MakeCurrent();
}

void GlRenderer::SetContextLost(bool lost) {
  // A null impl_ stands for a lost context, so repeating the present state does nothing. After a
  // failed Make impl_ is still null, and another call with false tries again.
  if (lost == !impl_) return;
  if (!lost) {
    try {
      Make();
    } catch (const std::exception& e) {
      // Lost again already, say: frames stay undrawn until the next return.
      LogError(std::string("frames not drawn: the GL objects cannot be made anew: ") + e.what());
    }
    return;
  }
  // Deleting the names of a lost context does nothing, and raises no error.
  surface_.MakeCurrent();
  impl_.reset();
}

void GlRenderer::Render(Scene& scene, const UiDrawList& ui) {
  if (!impl_) return;
  // A frame that cannot be drawn (say, no framebuffer at a new size) is skipped; the game goes on.
  try {
    impl_->Render(scene, ui, settings());
  } catch (const std::exception& e) {
    const std::string what = e.what();
    // An error that returns every frame is logged once. Only the last text is kept, so two errors
    // taking turns are logged each time, and a good frame in between does not reset it.
    if (what != impl_->lastError) LogError("frame not drawn: " + what);
    impl_->lastError = what;
  }
}

Vec2 GlRenderer::drawableSize() const { return surface_.drawableSize(); }

RenderStats GlRenderer::stats() const { return impl_ ? impl_->stats : RenderStats{}; }

int GlRenderer::samples() const { return impl_ ? impl_->target.samples() : 0; }

std::shared_ptr<Texture> GlRenderer::ReadBack() {
  if (!impl_) return nullptr;
  surface_.MakeCurrent();
  return impl_->target.ReadBack();
}

bool GlRenderer::Screenshot(const std::filesystem::path& png) {
  surface_.MakeCurrent();
  if (!impl_ || !impl_->target.presented()) {
    LogWarning("no screenshot written to " + png.string() + ": nothing has been rendered yet");
    return false;
  }
  const FrameTarget& target = impl_->target;
  // WritePng asks for the rows it wants through the callback, so each band is read from the
  // framebuffer when it is needed. The context made current above must stay so until it returns.
  return WritePng(png, target.size().x, target.size().y,
                  [&](int first, int count, std::span<std::uint8_t> rgba) { target.ReadRows(first, count, rgba); });
}

}  // namespace engine::render
