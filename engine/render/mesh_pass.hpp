// MeshPass: draws MeshDraws as instanced batches with the lit / unlit mesh shader.
#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/gl_program.hpp"
#include "engine/render/mesh_draw.hpp"
#include "engine/render/render_stats.hpp"

namespace engine::render {

struct MeshFrame {
  Mat4 viewProjection{1};
  Vec3 cameraPosition{0, 0, 0};
  Vec3 toLight{0, 1, 0};     // unit, from the surface toward the light
  Vec3 lightColor{0, 0, 0};  // colour x intensity; black without a light
  Vec3 ambientSky{0, 0, 0};
  Vec3 ambientGround{0, 0, 0};
  bool multisampled = false;  // cutouts then use alpha to coverage
};

class MeshPass {
 public:
  explicit MeshPass(bool gles);
  ~MeshPass();
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;

  /// Draws in the given order; runs of equal keys become one instanced draw.
  void Draw(const std::vector<MeshDraw>& draws, const MeshFrame& frame, RenderStats& stats);

 private:
  void Apply(const MeshKey& key, const MeshFrame& frame);

  GlProgram program_;
  GLuint instances_ = 0;
  GLint uViewProj_, uCamera_, uToLight_, uLight_, uSky_, uGround_, uLit_, uMode_, uCoverage_, uSpecular_, uTexture_;
  std::vector<float> staging_;
};

}  // namespace engine::render
