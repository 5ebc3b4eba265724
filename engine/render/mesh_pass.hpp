// MeshPass: draws MeshDraws as instanced batches with the mesh shader made for each kind of batch.
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/gl_program.hpp"
#include "engine/render/mesh_draw.hpp"
#include "engine/render/render_stats.hpp"
#include "engine/render/stream_buffers.hpp"

namespace engine::render {

struct MeshFrame {
  Mat4 viewProjection{1};
  Vec3 cameraPosition{0, 0, 0};
  Vec3 toLight{0, 1, 0};     // unit, from the surface toward the light
  Vec3 lightColor{0, 0, 0};  // colour x intensity; black without a light
  Vec3 ambientSky{0, 0, 0};
  Vec3 ambientGround{0, 0, 0};
  bool multisampled = false;  // cutouts then use alpha to coverage
  GLuint plainTexture = 0;    // the white texture of untextured draws: they sample nothing
};

class MeshPass {
 public:
  /// Instance attributes go through `streams`, which must outlive the pass; so must `programCache`.
  MeshPass(bool gles, StreamBuffers& streams, ProgramBinaryCache* programCache = nullptr);
  ~MeshPass();
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;

  /// Draws in the given order; runs of equal keys become one instanced draw.
  void Draw(const std::vector<MeshDraw>& draws, const MeshFrame& frame, RenderStats& stats);

 private:
  struct Program {
    Program(bool gles, const std::string& vertex, const std::string& fragment, ProgramBinaryCache* cache);
    GlProgram gl;
    GLint uViewProj, uCamera, uToLight, uLight, uSky, uGround, uSpecular, uTexture;
    GLint uBevel;  // -1 but in the bevel shader
  };

  /// Built the first time a batch of its kind is drawn; throws std::runtime_error as GlProgram.
  Program& ProgramFor(const MeshKey& key, const MeshFrame& frame);
  void Use(Program& p, const MeshFrame& frame);
  void Apply(const MeshKey& key, const MeshFrame& frame);

  bool gles_;
  StreamBuffers& streams_;
  ProgramBinaryCache* programCache_;
  // (textured, lit, alpha to coverage, render mode, bevel, specular): 2 x 2 x 2 x 4 x 2 x 2.
  std::array<std::unique_ptr<Program>, 128> programs_;
  Program* current_ = nullptr;
  std::vector<float> staging_;
};

}  // namespace engine::render
