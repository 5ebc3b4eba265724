// GpuCache: the GPU copies of meshes and textures, uploaded on first use and dropped when their source is gone.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/alpha_coverage.hpp"
#include "engine/render/bevel_outline.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/texture.hpp"

namespace engine::render {

struct GpuMesh {
  GLuint vao = 0;
  GLuint vbo = 0;
  GLuint ibo = 0;
  GLsizei indexCount = 0;
  std::shared_ptr<const BevelOutline> bevel;  // the mesh's: drawn with the bevel shader
  Vec2 uvMin{0, 0}, uvMax{0, 0};              // the bounds of its texture coordinates
  Vec3 boxMin{0, 0, 0}, boxMax{0, 0, 0};      // the bounds of its positions
};

/// Keyed by the source object and checked against its version, so an edit re-uploads and a
/// new object at a freed address never meets a stale entry. Needs the GL context current in
/// every call, the destructor included.
class GpuCache {
 public:
  GpuCache();
  ~GpuCache();
  GpuCache(const GpuCache&) = delete;
  GpuCache& operator=(const GpuCache&) = delete;

  /// nullptr for an empty mesh.
  const GpuMesh* Mesh(const std::shared_ptr<const render::Mesh>& mesh);
  /// A 1 x 1 white texture when `texture` is none, or (with an error logged once) when it is
  /// larger than the driver takes. `scaled`: drawn at sizes other than its own (in the world), so
  /// its mipmaps are made, at its first such use. A texture drawn only at one size (the screen's
  /// interface) gets none: making them is most of a software rasteriser's start-up.
  GLuint Texture(const std::shared_ptr<const render::Texture>& texture, bool scaled = true);
  GLuint White() const { return white_; }
  /// True when `texture` (as last passed to Texture()) has no opacity anywhere the sampler may
  /// read for coordinates in [uvMin, uvMax]; false for a texture not uploaded. Its table of opaque
  /// texels is made at the first question and kept until the texture changes.
  bool ClearOver(const render::Texture* texture, Vec2 uvMin, Vec2 uvMax);
  /// Frees the copies of sources that no longer exist; once per frame.
  void Purge();

  std::size_t meshCount() const { return meshes_.size(); }
  std::size_t textureCount() const { return textures_.size(); }

 private:
  struct MeshEntry {
    std::weak_ptr<const render::Mesh> source;
    std::uint64_t version = 0;
    GpuMesh gpu;
  };
  struct TextureEntry {
    std::weak_ptr<const render::Texture> source;
    std::uint64_t version = 0;
    GLuint id = 0;
    TextureWrap wrap = TextureWrap::Repeat;
    TextureFilter filter = TextureFilter::Linear;
    bool mipmaps = false;                     // the texture's setting when uploaded
    bool mipmapsMade = false;                 // the GPU copy has its mipmaps
    std::unique_ptr<AlphaCoverage> coverage;  // made when first asked, dropped on upload
  };

  static void Upload(const render::Mesh& m, GpuMesh& gpu);
  static void Upload(const render::Texture& t, GLuint id, bool makeMipmaps);
  static void Free(GpuMesh& gpu);

  std::unordered_map<const render::Mesh*, MeshEntry> meshes_;
  std::unordered_map<const render::Texture*, TextureEntry> textures_;
  GLuint white_ = 0;
  GLint maxSize_ = 0;
};

}  // namespace engine::render
