// GlSurface: what the GL renderer draws on — a window's GL context, current on this thread.
#pragma once

#include "engine/core/math.hpp"

namespace engine::render {

class GlSurface {
 public:
  virtual ~GlSurface() = default;
  /// In pixels (on a high-density display larger than the window's size in points).
  virtual Vec2 drawableSize() const = 0;
  /// Makes the surface's GL context current on this thread.
  virtual void MakeCurrent() = 0;
  /// OpenGL ES (shaders in GLSL ES 3.00) rather than desktop OpenGL 3.3 core.
  virtual bool isGles() const = 0;
  /// False for a window nobody sees (a screenshot's): frames are not copied onto it.
  virtual bool presents() const { return true; }
};

}  // namespace engine::render
