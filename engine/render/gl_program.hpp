// GlProgram: a linked vertex + fragment shader pair, written once for GLSL ES 3.00 and GLSL 3.30.
#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <string_view>

namespace engine::render {

class ProgramBinaryCache;

/// The sources are shader bodies without a #version line; the right header (with default
/// precision for ES) is put in front of both.
class GlProgram {
 public:
  /// Throws std::runtime_error with the compiler's log when a stage fails to compile or link.
  /// With a cache the program is first loaded from the binary kept for these sources; one the
  /// driver refuses, or one with an attribute or uniform these sources do not name (another
  /// program's), is compiled as without, and the linked program's binary is kept.
  GlProgram(bool gles, std::string_view vertexBody, std::string_view fragmentBody, ProgramBinaryCache* cache = nullptr);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint id() const { return id_; }
  /// -1 when the program has no such uniform (the driver may drop unused ones).
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

/// Points the bound vertex array's attribute `location` at floats of the bound array buffer:
/// `components` floats, `offsetBytes` into each `stride`-byte record; divisor 1 steps per instance.
void FloatAttribute(GLuint location, int components, GLsizei stride, std::size_t offsetBytes, GLuint divisor = 0);

}  // namespace engine::render
