// The browser has WebGL 2 (OpenGL ES 3.0) and no GL loader: the renderer's GL calls bind
// directly, and the two loader queries it makes are answered from the context itself.
#pragma once

#include <GLES3/gl3.h>

#include <cstdio>
#include <cstring>

/// The context's version as major * 10 + minor ("OpenGL ES 3.0 (WebGL 2.0)" is 30); 0 without one.
inline int epoxy_gl_version() {
  const char* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!text) return 0;
  const char* es = std::strstr(text, "OpenGL ES ");
  int major = 0, minor = 0;
  if (std::sscanf(es ? es + 10 : text, "%d.%d", &major, &minor) != 2) return 0;
  return major * 10 + minor;
}

/// A browser context is always OpenGL ES.
inline bool epoxy_is_desktop_gl() { return false; }
