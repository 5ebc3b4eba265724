// GlProgram: compile and link with readable errors.
#include "engine/render/gl_program.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/render/program_binary_cache.hpp"

namespace engine::render {

namespace {

/// The compiler's or linker's log of a shader or program.
template <class GetIv, class GetLog>
std::string InfoLog(GLuint object, GetIv getIv, GetLog getLog) {
  // The length GL reports counts the ending null. A length of 0 still gets one character, so GL
  // has a buffer to write to.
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
    // The log belongs to the shader, so it is read before the shader is deleted. On success the
    // caller owns the returned shader.
    const std::string log = InfoLog(s, glGetShaderiv, glGetShaderInfoLog);
    glDeleteShader(s);
    throw std::runtime_error(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                             " shader does not compile: " + log);
  }
  return s;
}

// WebGL has no program binaries.
#ifdef __EMSCRIPTEN__
GLuint Load(const ProgramBinary&, std::string_view, std::string_view) { return 0; }
// An empty result makes the constructor store nothing, just as the 0 from Load makes it compile
// from source.
std::optional<ProgramBinary> Retrieve(GLuint) { return std::nullopt; }
void AskRetrievable(GLuint) {}
#else
// The cast matters: isalnum is undefined for negative values, which a plain char may hold.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

/// `name` (an active attribute or uniform: "uLight", "uBones[0]", "block.member") is a word of
/// `sources`, or one of GLSL's own.
bool DeclaredIn(std::string_view sources, std::string_view name) {
  // Cuts array and member parts, as the source may spell them otherwise: "uBones[0]" is looked up
  // as "uBones" and "block.member" as "block".
  name = name.substr(0, name.find_first_of("[."));
  if (name.empty() || name.starts_with("gl_")) return true;
  // A hit inside a longer word does not count: "uLight" in "uLightColor" is followed by a name
  // character, so the search goes on one character further.
  for (std::size_t at = sources.find(name); at != std::string_view::npos; at = sources.find(name, at + 1)) {
    const std::size_t end = at + name.size();
    if ((at == 0 || !IsNameChar(sources[at - 1])) && (end == sources.size() || !IsNameChar(sources[end]))) return true;
  }
  return false;
}

/// Every attribute and uniform of the loaded program is one its sources name. The driver accepts
/// any binary it made, also one of another program: that one has inputs these sources lack.
bool InterfaceMatches(GLuint id, std::string_view vertexSource, std::string_view fragmentSource) {
  // The newline keeps the last word of one source from joining the first word of the other.
  const std::string both = std::string(vertexSource) + "\n" + std::string(fragmentSource);
  struct Kind {
    GLenum count, longest;
    void (*get)(GLuint, GLuint, GLsizei, GLsizei*, GLint*, GLenum*, GLchar*);
    std::string_view sources;
  };
  // Attributes are inputs of the vertex stage, so only its source is searched for them; a uniform
  // may be declared in either stage.
  const Kind kinds[] = {{GL_ACTIVE_ATTRIBUTES, GL_ACTIVE_ATTRIBUTE_MAX_LENGTH, glGetActiveAttrib, vertexSource},
                        {GL_ACTIVE_UNIFORMS, GL_ACTIVE_UNIFORM_MAX_LENGTH, glGetActiveUniform, both}};
  for (const Kind& k : kinds) {
    GLint count = 0, longest = 0;
    glGetProgramiv(id, k.count, &count);
    glGetProgramiv(id, k.longest, &longest);
    std::string name(static_cast<std::size_t>(std::max(longest, 1)), '\0');
    for (GLint i = 0; i < count; ++i) {
      GLsizei length = 0;
      GLint size = 0;
      GLenum type = 0;
      k.get(id, static_cast<GLuint>(i), static_cast<GLsizei>(name.size()), &length, &size, &type, name.data());
      // The buffer is reused for every name, so only the `length` characters just written are
      // compared; the rest may be left from a longer name.
      if (!DeclaredIn(k.sources, std::string_view(name).substr(0, static_cast<std::size_t>(std::max(length, 0)))))
        return false;
    }
  }
  return true;
}

/// A linked program from the binary, or 0 when the driver refuses it or it is not these sources'.
GLuint Load(const ProgramBinary& binary, std::string_view vertexSource, std::string_view fragmentSource) {
  // A refused binary shows as a failed link status. The program is deleted on that path and on a
  // mismatch, so the caller owns an id only when it is not 0.
  const GLuint id = glCreateProgram();
  glProgramBinary(id, binary.format, binary.bytes.data(), static_cast<GLsizei>(binary.bytes.size()));
  GLint ok = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &ok);
  if (ok && InterfaceMatches(id, vertexSource, fragmentSource)) return id;
  glDeleteProgram(id);
  return 0;
}

std::optional<ProgramBinary> Retrieve(GLuint id) {
  GLint length = 0;
  glGetProgramiv(id, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) return std::nullopt;  // a driver without binary formats
  ProgramBinary binary;
  binary.bytes.resize(static_cast<std::size_t>(length));
  GLsizei written = 0;
  GLenum format = 0;
  glGetProgramBinary(id, length, &written, &format, binary.bytes.data());
  if (written <= 0) return std::nullopt;
  // The driver may write fewer bytes than it announced; only those written are kept.
  binary.bytes.resize(static_cast<std::size_t>(written));
  binary.format = format;
  return binary;
}

void AskRetrievable(GLuint id) { glProgramParameteri(id, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE); }
#endif

}  // namespace

GlProgram::GlProgram(bool gles, std::string_view vertexBody, std::string_view fragmentBody, ProgramBinaryCache* cache) {
  // GLSL wants #version ahead of all other code, so the header goes before the body. The key is
  // made from the full sources, so the ES and desktop forms of one shader are kept apart.
  const std::string header =
      gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
  const std::string vertexSource = header + std::string(vertexBody);
  const std::string fragmentSource = header + std::string(fragmentBody);
  const std::uint64_t key = cache ? ProgramSourceKey(vertexSource, fragmentSource) : 0;
  if (cache) {
    if (const ProgramBinary* kept = cache->Find(key)) {
      id_ = Load(*kept, vertexSource, fragmentSource);
      if (id_) return;
      glGetError();  // the refusal's error is not the next call's
    }
  }
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fs = 0;
  // A throwing constructor does not run the destructor, and the vertex shader is held by a plain
  // id, so it is deleted here by hand.
  try {
    fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    glDeleteShader(vs);
    throw;
  }
  id_ = glCreateProgram();
  // The hint takes effect at linking, so it must come before glLinkProgram.
  if (cache) AskRetrievable(id_);
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // GL only marks an attached shader for deletion; it goes when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    const std::string log = InfoLog(id_, glGetProgramiv, glGetProgramInfoLog);
    // The destructor will not run after the throw below, so the program is freed here, once its
    // log has been read.
    glDeleteProgram(id_);
    throw std::runtime_error("shader program does not link: " + log);
  }
  if (cache) {
    if (auto binary = Retrieve(id_)) cache->Store(key, std::move(*binary));
  }
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

void FloatAttribute(GLuint location, int components, GLsizei stride, std::size_t offsetBytes, GLuint divisor) {
  glEnableVertexAttribArray(location);
  // GL records the array buffer bound at this call, so binding another one later leaves the
  // attribute as it is. The offset travels in the pointer argument as a byte count.
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetBytes));
  glVertexAttribDivisor(location, divisor);
}

}  // namespace engine::render
