// SdlGlSurface: video start-up, the context attempts (ES 3.0, then desktop 3.3 core) and swap interval.
#include "engine/render/sdl_gl_surface.hpp"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#include <sys/resource.h>
#endif

namespace engine::render {

namespace {

#if defined(__linux__) && !defined(__ANDROID__)
void CheckAddressSpace() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return;
  if (std::string problem = ContextAddressSpaceProblem(limit.rlim_cur); !problem.empty())
    throw std::runtime_error(problem);
}
#else
void CheckAddressSpace() {}
#endif

void StartVideo(bool preferOffscreen) {
  const char* env = std::getenv("SDL_VIDEODRIVER");
  const bool chooseOffscreen = preferOffscreen && (!env || !*env) && !SDL_WasInit(SDL_INIT_VIDEO);
  if (chooseOffscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    const std::string first = SDL_GetError();
    // No EGL for the offscreen driver here: a hidden window of the default driver will do.
    if (!chooseOffscreen) throw std::runtime_error("cannot start SDL video: " + first);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error("cannot start SDL video: " + first);
  }
  // Video and the GL library stay loaded for the rest of the process once a surface has been made:
  // Mesa loses memory each time its driver is unloaded, and reloading it for the next window is slow.
  static const bool pinned = [] {
#if defined(__linux__) && !defined(__ANDROID__)
    // libepoxy asks whether a GLX library is loaded before it resolves each GL function; while none
    // is, every ask searches the library path (1,700 failed opens at start-up, a tenth of it). With
    // the system's libGL loaded, privately and never used, its answer is found at once; on an EGL
    // context GLX then reports no current context, so epoxy goes on to EGL as before.
    if (!dlopen("libGL.so.1", RTLD_LAZY | RTLD_LOCAL)) (void)dlerror();
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    return SDL_GL_LoadLibrary(nullptr) == 0;
  }();
  (void)pinned;
}

}  // namespace

std::string ContextAddressSpaceProblem(std::uint64_t limitBytes) {
  if (limitBytes >= kContextAddressSpace) return {};
  return "the address-space limit (" + std::to_string(limitBytes >> 20) + " MB) is below the " +
         std::to_string(kContextAddressSpace >> 20) + " MB a GL context needs to be made safely";
}

SdlGlSurface::SdlGlSurface(const SurfaceOptions& options) : present_(options.present) {
  CheckAddressSpace();
  StartVideo(options.offscreenDriver);
  if (!TryContext(options, true) && !TryContext(options, false)) {
    const std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot create an OpenGL ES 3.0 or OpenGL 3.3 context: " + why);
  }
  if (options.vsync && !options.hidden) {
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  } else {
    SDL_GL_SetSwapInterval(0);
  }
}

bool SdlGlSurface::TryContext(const SurfaceOptions& o, bool gles) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Without multisampling the renderer draws straight onto a window that is seen, which then needs
  // depth; a window nobody sees is never drawn on (frames stay in the renderer's framebuffer).
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, present_ ? 24 : 0);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
  if (!window_) return false;
  context_ = SDL_GL_CreateContext(window_);
  const int needed = gles ? 30 : 33;
  if (context_ && SDL_GL_MakeCurrent(window_, context_) == 0 && epoxy_gl_version() >= needed &&
      epoxy_is_desktop_gl() == !gles) {
    gles_ = gles;
    return true;
  }
  if (context_) SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  context_ = nullptr;
  window_ = nullptr;
  return false;
}

SdlGlSurface::~SdlGlSurface() {
  SDL_GL_MakeCurrent(window_, nullptr);
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 SdlGlSurface::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlGlSurface::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlGlSurface::MakeCurrent() {
  if (SDL_GL_GetCurrentContext() != context_) SDL_GL_MakeCurrent(window_, context_);
}

void SdlGlSurface::Swap() { SDL_GL_SwapWindow(window_); }

std::string SdlGlSurface::description() const {
  const auto str = [](GLenum e) {
    const auto* s = reinterpret_cast<const char*>(glGetString(e));
    return std::string(s ? s : "?");
  };
  return str(GL_VERSION) + " on " + str(GL_RENDERER);
}

}  // namespace engine::render
