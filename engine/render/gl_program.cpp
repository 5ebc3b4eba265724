// GlProgram: compile and link with readable errors.
#include "engine/render/gl_program.hpp"

#include <stdexcept>
#include <string>

namespace engine::render {

namespace {

/// The compiler's or linker's log of a shader or program.
template <class GetIv, class GetLog>
std::string InfoLog(GLuint object, GetIv getIv, GetLog getLog) {
  GLint len = 0;
  getIv(object, GL_INFO_LOG_LENGTH, &len);
  std::string log(static_cast<std::size_t>(len > 0 ? len : 1), '\0');
  getLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
  return log;
}

GLuint Compile(GLenum stage, const std::string& source) {
  const GLuint s = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    const std::string log = InfoLog(s, glGetShaderiv, glGetShaderInfoLog);
    glDeleteShader(s);
    throw std::runtime_error(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                             " shader does not compile: " + log);
  }
  return s;
}

}  // namespace

GlProgram::GlProgram(bool gles, std::string_view vertexBody, std::string_view fragmentBody) {
  const std::string header =
      gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
  const GLuint vs = Compile(GL_VERTEX_SHADER, header + std::string(vertexBody));
  GLuint fs = 0;
  try {
    fs = Compile(GL_FRAGMENT_SHADER, header + std::string(fragmentBody));
  } catch (...) {
    glDeleteShader(vs);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    const std::string log = InfoLog(id_, glGetProgramiv, glGetProgramInfoLog);
    glDeleteProgram(id_);
    throw std::runtime_error("shader program does not link: " + log);
  }
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

void FloatAttribute(GLuint location, int components, GLsizei stride, std::size_t offsetBytes, GLuint divisor) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetBytes));
  glVertexAttribDivisor(location, divisor);
}

}  // namespace engine::render
