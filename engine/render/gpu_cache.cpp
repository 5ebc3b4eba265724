// GpuCache: uploads (interleaved vertices; premultiplied, bottom-up texture rows) and purging.
#include "engine/render/gpu_cache.hpp"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/render/gl_program.hpp"
#include "engine/render/mipmap_level.hpp"

namespace engine::render {

namespace {

// Keeps one GPU copy per mesh and texture, made by whichever draw first asks for it. Mesh() and
// Texture() look up the entry by source address, compare its weak pointer and version with the
// source, and call Upload only on a mismatch. ClearOver() answers from what Texture() recorded, so
// it must follow it, and Purge() deletes entries whose source has died. A texture that is missing,
// fails or is too large resolves to the shared white texel, so callers can bind the result without
// a check.
struct TextureParams {
  TextureWrap wrap;
  TextureFilter filter;
  bool mipmaps;
};

// Acts on whatever is bound to GL_TEXTURE_2D, so the caller binds the texture first. `mipmaps`
// must say whether the levels were really uploaded: a mipmap filter on a texture without its full
// chain makes it incomplete, and it samples as black.
void ApplyParams(const TextureParams& p) {
  const GLint wrap = p.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  const bool linear = p.filter == TextureFilter::Linear;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
  GLint minFilter = linear ? GL_LINEAR : GL_NEAREST;
  if (p.mipmaps) minFilter = linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
}

}  // namespace

// Shaders multiply colour by texture, so the white texel leaves a material's plain colour
// unchanged.
GpuCache::GpuCache() {
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize_);
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  const std::uint8_t px[4] = {255, 255, 255, 255};
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  ApplyParams({TextureWrap::Repeat, TextureFilter::Nearest, false});
}

GpuCache::~GpuCache() {
  for (auto& [key, e] : meshes_) Free(e.gpu);
  // An entry that was only drawn plain still has id 0, which glDeleteTextures ignores.
  for (auto& [key, e] : textures_) glDeleteTextures(1, &e.id);
  glDeleteTextures(1, &white_);
}

// Resetting the struct also drops its share of the bevel and zeroes the names, so they cannot be
// deleted twice.
void GpuCache::Free(GpuMesh& gpu) {
  glDeleteVertexArrays(1, &gpu.vao);
  glDeleteBuffers(1, &gpu.vbo);
  glDeleteBuffers(1, &gpu.ibo);
  gpu = {};
}

// The pointer refers into a map node, which rehashing does not move, so it stays valid until
// Purge() erases the entry. A later upload changes the same GpuMesh in place.
const GpuMesh* GpuCache::Mesh(const std::shared_ptr<const render::Mesh>& mesh) {
  if (!mesh || mesh->indices().empty()) return nullptr;
  MeshEntry& e = meshes_[mesh.get()];
  // The version alone is not enough: each mesh counts from 0, so a new mesh at a freed address can
  // also be at version 1. The expired weak pointer gives it away, and the old GL names are then
  // filled again.
  if (e.gpu.vao != 0 && !e.source.expired() && e.version == mesh->version()) return &e.gpu;
  if (e.gpu.vao == 0) {
    glGenVertexArrays(1, &e.gpu.vao);
    glGenBuffers(1, &e.gpu.vbo);
    glGenBuffers(1, &e.gpu.ibo);
  }
  e.source = mesh;
  e.version = mesh->version();
  Upload(*mesh, e.gpu);
  return &e.gpu;
}

// Indexes normals and uvs by position count, relying on Mesh::Set having refused arrays of
// different lengths.
void GpuCache::Upload(const render::Mesh& m, GpuMesh& gpu) {
  std::vector<float> v;
  v.reserve(m.vertexCount() * 8);
  for (std::size_t i = 0; i < m.vertexCount(); ++i) {
    const Vec3 p = m.positions()[i], n = m.normals()[i];
    const Vec2 t = m.uvs()[i];
    v.insert(v.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y});
  }
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
  // The vertex array records this binding, so it must be bound already; unbinding it below keeps
  // later index buffer binds from changing this mesh.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices().size() * sizeof(std::uint32_t)),
               m.indices().data(), GL_STATIC_DRAW);
  // Eight floats make 32 bytes a vertex, with the normal at byte 12 and the texture coordinate at
  // byte 24.
  constexpr GLsizei stride = 8 * sizeof(float);
  FloatAttribute(0, 3, stride, 0);                  // position
  FloatAttribute(1, 3, stride, 3 * sizeof(float));  // normal
  FloatAttribute(2, 2, stride, 6 * sizeof(float));  // texture coordinate
  glBindVertexArray(0);
  gpu.indexCount = static_cast<GLsizei>(m.indices().size());
  gpu.bevel = m.bevel;
  // Starts from the first coordinate, not zero: a mesh spanning 0.25 to 0.75 would otherwise
  // report 0 to 0.75.
  gpu.uvMin = gpu.uvMax = m.uvs().empty() ? Vec2(0) : m.uvs().front();
  for (const Vec2& t : m.uvs()) {
    gpu.uvMin = glm::min(gpu.uvMin, t);
    gpu.uvMax = glm::max(gpu.uvMax, t);
  }
  gpu.boxMin = gpu.boxMax = m.positions().empty() ? Vec3(0) : m.positions().front();
  for (const Vec3& p : m.positions()) {
    gpu.boxMin = glm::min(gpu.boxMin, p);
    gpu.boxMax = glm::max(gpu.boxMax, p);
  }
}

GLuint GpuCache::Texture(const std::shared_ptr<const render::Texture>& texture, bool scaled) {
  if (!texture) return white_;
  // Read before operator[] below, which inserts a missing entry and would make every texture look
  // known.
  const bool known = textures_.contains(texture.get());
  TextureEntry& e = textures_[texture.get()];
  // A picture rasterised on first use may fail here; it is reported once and drawn plain.
  try {
    if (texture->width() <= 0) return white_;
  } catch (const std::exception& ex) {
    LogError(std::string("cannot draw picture: ") + ex.what());
    e.source = texture;
    return white_;
  }
  if (texture->width() > maxSize_ || texture->height() > maxSize_) {
    if (!known || e.source.expired())
      LogError("texture '" + texture->name + "' of " + std::to_string(texture->width()) + "x" +
               std::to_string(texture->height()) + " is larger than the " + std::to_string(maxSize_) +
               " pixels the GL driver takes; drawn plain");
    // Remembering the source keeps Purge() from dropping the entry, so the next call finds it
    // known and alive and stays silent.
    e.source = texture;
    return white_;
  }
  // The sampling settings are fields anyone may change, so they count as part of the version.
  const bool wantMipmaps = texture->mipmaps && scaled;
  if (e.id != 0 && !e.source.expired() && e.version == texture->version() && e.wrap == texture->wrap &&
      e.filter == texture->filter && e.mipmaps == texture->mipmaps) {
    // Same content, but first drawn scaled now: the picture is uploaded again into the same id,
    // this time with its levels.
    if (wantMipmaps && !e.mipmapsMade) {
      e.coverage.reset();
      Upload(*texture, e.id, true);
      e.mipmapsMade = true;
    }
    return e.id;
  }
  if (e.id == 0) glGenTextures(1, &e.id);
  e.source = texture;
  e.version = texture->version();
  e.wrap = texture->wrap;
  e.filter = texture->filter;
  e.mipmaps = texture->mipmaps;
  e.mipmapsMade = wantMipmaps;
  e.coverage.reset();
  Upload(*texture, e.id, wantMipmaps);
  return e.id;
}

bool GpuCache::ClearOver(const render::Texture* texture, Vec2 uvMin, Vec2 uvMax) {
  const auto it = textures_.find(texture);
  // The raw pointer serves only as a key until the weak pointer shows the texture is still alive;
  // only then is it dereferenced.
  if (it == textures_.end() || it->second.id == 0 || it->second.source.expired()) return false;
  TextureEntry& e = it->second;
  // Drawn plain (failed or too large since) or changed after its upload: its copy is not what draws.
  if (e.version != texture->version()) return false;
  if (!e.coverage) e.coverage = std::make_unique<AlphaCoverage>(texture->width(), texture->height(), texture->pixels());
  return e.coverage->ClearOver(uvMin, uvMax, {e.wrap, e.filter, e.mipmapsMade});
}

void GpuCache::Upload(const render::Texture& t, GLuint id, bool makeMipmaps) {
  // Premultiplied alpha filters without dark fringes; GL's first row is the picture's bottom.
  const auto w = static_cast<std::size_t>(t.width()), h = static_cast<std::size_t>(t.height());
  std::vector<std::uint8_t> px(w * h * 4);
  const auto& src = t.pixels();
  for (std::size_t y = 0; y < h; ++y) {
    const std::uint8_t* in = src.data() + (h - 1 - y) * w * 4;
    std::uint8_t* out = px.data() + y * w * 4;
    for (std::size_t x = 0; x < w * 4; x += 4) {
      const unsigned a = in[x + 3];
      // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100, and 255 at full
      // alpha stays 255.
      out[x] = static_cast<std::uint8_t>((in[x] * a + 127) / 255);
      out[x + 1] = static_cast<std::uint8_t>((in[x + 1] * a + 127) / 255);
      out[x + 2] = static_cast<std::uint8_t>((in[x + 2] * a + 127) / 255);
      out[x + 3] = static_cast<std::uint8_t>(a);
    }
  }
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glm::ivec2 size(t.width(), t.height());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  // Made here rather than by glGenerateMipmap, which a software rasteriser runs as a shader it
  // first compiles (tens of milliseconds at start-up).
  for (GLint level = 1; makeMipmaps && (size.x > 1 || size.y > 1); ++level) {
    px = NextMipmapLevel(px, size);
    size = glm::max(size / 2, glm::ivec2(1));
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  }
  ApplyParams({t.wrap, t.filter, makeMipmaps});
}

void GpuCache::Purge() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.source.expired()) {
      Free(it->second.gpu);
      // erase() returns the following entry, so the iterator advances by itself only when nothing
      // was removed.
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.source.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::render
