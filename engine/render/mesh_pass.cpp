// MeshPass: the mesh shader, per-instance attributes and the GL state of each kind of batch.
#include "engine/render/mesh_pass.hpp"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>

namespace engine::render {

namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec3 iNormal0;
layout(location = 8) in vec3 iNormal1;
layout(location = 9) in vec3 iNormal2;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iUvTransform;
uniform mat4 uViewProj;
// Only what the fragment shader reads: a software rasteriser interpolates every output at every pixel.
#if SPECULAR
out vec3 vWorld;
#endif
#if LIT && !BEVEL && !VERTEX_LIGHT
out vec3 vNormal;
#endif
#if TEXTURED
out vec2 vUv;
#endif
flat out vec4 vColor;  // one colour per instance: nothing to interpolate
#if BEVEL
out vec2 vAway;
out vec3 vFace;
flat out vec3 vNormal0;
flat out vec3 vNormal1;
flat out vec3 vNormal2;
#endif
#if VERTEX_LIGHT
uniform vec3 uToLight;
uniform vec3 uLight;
uniform vec3 uSky;
uniform vec3 uGround;
out vec3 vLight;
#endif
void main() {
  vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
  vec3 normal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
#if SPECULAR
  vWorld = world.xyz;
#endif
#if LIT && !BEVEL && !VERTEX_LIGHT
  vNormal = normal;
#endif
#if TEXTURED
  vUv = aUv * iUvTransform.xy + iUvTransform.zw;
#endif
  vColor = iColor;
#if BEVEL
  vAway = aUv;
  vFace = aNormal;
  vNormal0 = iNormal0;
  vNormal1 = iNormal1;
  vNormal2 = iNormal2;
#endif
#if VERTEX_LIGHT
  vec3 n = normalize(normal);
  float ndl = dot(n, uToLight);
  vLight = mix(uGround, uSky, n.y * 0.5 + 0.5) + uLight * mix(max(ndl, 0.0), ndl * 0.5 + 0.5, 0.3);
#endif
  gl_Position = uViewProj * world;
}
)";

// Textures are premultiplied. One program per (TEXTURED, LIT, MODE, COVERAGE, BEVEL, SPECULAR), the choices made by
// the preprocessor: a software rasteriser runs every branch of a shader for every pixel, so a
// shader that decided at run time would pay for all modes everywhere. Untextured draws sample
// nothing (the plain texture is white: the same colour). Modes: 0 opaque, 1 cutout,
// 2 transparent, 3 additive (premultiplied with zero alpha adds under the one blend function).
constexpr const char* kFragment = R"(
#if SPECULAR
in vec3 vWorld;
#endif
#if LIT && !BEVEL && !VERTEX_LIGHT
in vec3 vNormal;
#endif
#if TEXTURED
in vec2 vUv;
#endif
flat in vec4 vColor;
uniform sampler2D uTexture;
uniform float uSpecular;
uniform vec3 uCamera;
uniform vec3 uToLight;
uniform vec3 uLight;
uniform vec3 uSky;
uniform vec3 uGround;
#if BEVEL
// A slab's flat caps standing for its rounded edges (BevelOutline): each point of a cap carries
// its offset from the slab's core, whose length runs through the bevel's band to the outline.
in vec2 vAway;
in vec3 vFace;
flat in vec3 vNormal0;
flat in vec3 vNormal1;
flat in vec3 vNormal2;
uniform vec2 uBevel;  // corner radius, bevel
#endif
#if VERTEX_LIGHT
in vec3 vLight;
#endif
out vec4 oColor;
void main() {
#if BEVEL
  // On a cap the normal turns over the bevel's band as on a quarter circle, its outward part
  // growing as the sine; the wall keeps its own. Nothing is discarded: hidden pixels then fail
  // the depth test before they are shaded.
  vec3 local = normalize(vFace);
  if (abs(vFace.y) > 0.5) {
    float fromCore = length(vAway);
    float s = clamp((fromCore - uBevel.x + uBevel.y) / uBevel.y, 0.0, 1.0);
    vec2 out2 = fromCore > 0.0 ? vAway / fromCore : vec2(0.0);
    local = vec3(out2.x * s, sign(vFace.y) * sqrt(1.0 - s * s), out2.y * s);
  }
#endif
#if TEXTURED
  vec4 t = texture(uTexture, vUv);
  vec3 albedo = (t.a > 0.0 ? t.rgb / t.a : vec3(0.0)) * vColor.rgb;
  float alpha = t.a * vColor.a;
#else
  vec3 albedo = vColor.rgb;
  float alpha = vColor.a;
#endif
  vec3 c = albedo;
#if VERTEX_LIGHT
  c = albedo * vLight;
#elif LIT && BEVEL
  vec3 n = normalize(mat3(vNormal0, vNormal1, vNormal2) * local);
#elif LIT
  vec3 n = normalize(vNormal);
#endif
#if LIT && !VERTEX_LIGHT
  if (!gl_FrontFacing) n = -n;
  float ndl = dot(n, uToLight);
  // Half-wrapped diffuse: the side away from the light still shows its shape.
  float diffuse = mix(max(ndl, 0.0), ndl * 0.5 + 0.5, 0.3);
  vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
  c = albedo * (ambient + uLight * diffuse);
#if SPECULAR
  vec3 h = normalize(uToLight + normalize(uCamera - vWorld));
  float highlight = ndl > 0.0 ? pow(max(dot(n, h), 0.0), 40.0) * uSpecular : 0.0;
  c += uLight * highlight;
#endif
#endif
#if MODE == 0
  oColor = vec4(c, 1.0);
#elif MODE == 1 && COVERAGE
  // Alpha to coverage, sharpened so the edge spans about one pixel.
  float edge = clamp((alpha - 0.5) / max(fwidth(alpha), 1e-4) + 0.5, 0.0, 1.0);
  if (edge <= 0.0) discard;
  oColor = vec4(c, edge);
#elif MODE == 1
  if (alpha < 0.5) discard;
  oColor = vec4(c, 1.0);
#elif MODE == 2
  oColor = vec4(c * alpha, alpha);
#else
  oColor = vec4(c * alpha, 0.0);
#endif
}
)";

// Model matrix, normal matrix, colour and texture transform: 33 floats, or 132 bytes. The packing
// order and the layout table in Draw must both agree with this sum.
constexpr int kFloatsPerInstance = 16 + 9 + 4 + 4;

}  // namespace

MeshPass::Program::Program(bool gles, const std::string& vertex, const std::string& fragment, ProgramBinaryCache* cache)
    : gl(gles, vertex, fragment, cache) {
  const GLuint p = gl.id();
  uViewProj = glGetUniformLocation(p, "uViewProj");
  uCamera = glGetUniformLocation(p, "uCamera");
  uToLight = glGetUniformLocation(p, "uToLight");
  uLight = glGetUniformLocation(p, "uLight");
  uSky = glGetUniformLocation(p, "uSky");
  uGround = glGetUniformLocation(p, "uGround");
  uSpecular = glGetUniformLocation(p, "uSpecular");
  uTexture = glGetUniformLocation(p, "uTexture");
  uBevel = glGetUniformLocation(p, "uBevel");
}

MeshPass::MeshPass(bool gles, StreamBuffers& streams, ProgramBinaryCache* programCache)
    : gles_(gles), streams_(streams), programCache_(programCache) {
  // The one every scene draws (lit, with a highlight), so that a shader that does not build
  // shows at start.
  MeshKey common;
  common.specular = Material{}.specular;
  ProgramFor(common, MeshFrame{});
}

MeshPass::~MeshPass() = default;

MeshPass::Program& MeshPass::ProgramFor(const MeshKey& key, const MeshFrame& frame) {
  // A bevelled mesh's texture coordinates are its caps' offsets from the core: it takes no texture.
  const bool bevel = key.mesh && key.mesh->bevel;
  const int textured = key.texture != frame.plainTexture && !bevel ? 1 : 0;
  const int lit = key.shading == Shading::Lit ? 1 : 0;
  const int coverage = key.mode == RenderMode::Cutout && frame.multisampled ? 1 : 0;
  const int mode = static_cast<int>(key.mode);
  const int specular = lit && key.specular > 0 ? 1 : 0;
  auto& slot = programs_[static_cast<std::size_t>(textured + 2 * lit + 4 * coverage + 8 * mode + 32 * (bevel ? 1 : 0) +
                                                  64 * specular)];
  if (!slot) {
    const auto define = [](const char* name, int v) {
      return std::string("#define ") + name + " " + std::to_string(v) + "\n";
    };
    // Without a highlight a mesh is lit per vertex: the same on a flat one (the floor, most of
    // the screen), a little smoother on a curved one; its pixels then only take the colour.
    const std::string both = define("BEVEL", bevel ? 1 : 0) +
                             define("VERTEX_LIGHT", lit && !specular && !bevel ? 1 : 0) + define("TEXTURED", textured) +
                             define("LIT", lit) + define("SPECULAR", specular);
    slot = std::make_unique<Program>(
        gles_, both + kVertex, both + define("COVERAGE", coverage) + define("MODE", mode) + kFragment, programCache_);
  }
  return *slot;
}

// Uniforms belong to a program, so each one needs the frame's values once per Draw. Draw clears
// current_ at its start, because the next call may bring another camera or light through the same
// program.
void MeshPass::Use(Program& p, const MeshFrame& frame) {
  if (current_ == &p) return;
  current_ = &p;
  glUseProgram(p.gl.id());
  glUniformMatrix4fv(p.uViewProj, 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
  glUniform3fv(p.uCamera, 1, glm::value_ptr(frame.cameraPosition));
  glUniform3fv(p.uToLight, 1, glm::value_ptr(frame.toLight));
  glUniform3fv(p.uLight, 1, glm::value_ptr(frame.lightColor));
  glUniform3fv(p.uSky, 1, glm::value_ptr(frame.ambientSky));
  glUniform3fv(p.uGround, 1, glm::value_ptr(frame.ambientGround));
  glUniform1i(p.uTexture, 0);
}

void MeshPass::Apply(const MeshKey& key, const MeshFrame& frame) {
  Program& p = ProgramFor(key, frame);
  Use(p, frame);
  glUniform1f(p.uSpecular, key.specular);
  if (key.mesh && key.mesh->bevel) glUniform2f(p.uBevel, key.mesh->bevel->radius, key.mesh->bevel->bevel);
  glBindTexture(GL_TEXTURE_2D, key.texture);
  if (key.twoSided) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes are wound clockwise seen from the front; a mirroring scale turns that round.
    glFrontFace(key.mirrored ? GL_CCW : GL_CW);
  }
  const bool blended = key.mode == RenderMode::Transparent || key.mode == RenderMode::Additive;
  if (blended) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
  glDepthMask(blended ? GL_FALSE : GL_TRUE);
  if (key.mode == RenderMode::Cutout && frame.multisampled)
    glEnable(GL_SAMPLE_ALPHA_TO_COVERAGE);
  else
    glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
}

void MeshPass::Draw(const std::vector<MeshDraw>& draws, const MeshFrame& frame, RenderStats& stats) {
  if (draws.empty()) return;
  staging_.clear();
  staging_.reserve(draws.size() * kFloatsPerInstance);
  for (const MeshDraw& d : draws) {
    const glm::mat3 m3(d.model);
    // A collapsed scale has no inverse; its normals hardly matter, only that they stay finite.
    const float det = glm::determinant(m3);
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // multiplies a normal's x by 0.5. The length changes too, which the fragment shader's
    // normalize undoes.
    const glm::mat3 n = std::abs(det) > 1e-12f ? glm::inverseTranspose(m3) : glm::mat3(1);
    const float* mp = glm::value_ptr(d.model);
    const float* np = glm::value_ptr(n);
    staging_.insert(staging_.end(), mp, mp + 16);
    staging_.insert(staging_.end(), np, np + 9);
    staging_.insert(staging_.end(), {d.color.r, d.color.g, d.color.b, d.color.a});
    staging_.insert(staging_.end(), {d.uvTransform.x, d.uvTransform.y, d.uvTransform.z, d.uvTransform.w});
  }
  const GLuint instances = streams_.Upload(staging_.data(), staging_.size() * sizeof(float));

  current_ = nullptr;  // frame uniforms go to each program as it is first used in this pass
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);

  constexpr GLsizei stride = kFloatsPerInstance * sizeof(float);
  std::size_t first = 0;
  // Keys A, A, B give two calls, for draws 0 to 1 and then draw 2; A, B, A would give three.
  while (first < draws.size()) {
    std::size_t end = first + 1;
    while (end < draws.size() && draws[end].key == draws[first].key) ++end;
    const MeshKey& key = draws[first].key;
    Apply(key, frame);
    glBindVertexArray(key.mesh->vao);
    // Attribute pointers record the buffer bound when they are set, so this bind must come before
    // the loop below.
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // OpenGL ES 3.0 has no base-instance draw, so the attribute pointers move to the run's first
    // instance instead. A run starting at draw 3 begins at byte 396, with its colour 25 floats
    // further on, at byte 496.
    const std::size_t base = first * stride;
    // (location, components, float offset within the instance)
    const int layout[][3] = {{3, 4, 0},  {4, 4, 4},  {5, 4, 8},   {6, 4, 12}, {7, 3, 16},
                             {8, 3, 19}, {9, 3, 22}, {10, 4, 25}, {11, 4, 29}};
    // A matrix attribute takes one location per column, hence four entries for the model matrix
    // and three for the normal matrix. The pointers are set again for each batch, as they live in
    // the mesh's own vertex array object.
    for (const auto& a : layout)
      FloatAttribute(static_cast<GLuint>(a[0]), a[1], stride, base + static_cast<std::size_t>(a[2]) * sizeof(float), 1);
    glDrawElementsInstanced(GL_TRIANGLES, key.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(end - first));
    ++stats.drawCalls;
    ++stats.meshBatches;
    stats.meshInstances += static_cast<int>(end - first);
    stats.meshTriangles += static_cast<long>(key.mesh->indexCount / 3) * static_cast<long>(end - first);
    first = end;
  }
  glBindVertexArray(0);
  glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
  // The depth mask also governs glClear, so leaving it off after a blended batch would keep the
  // next depth clear from working.
  glDepthMask(GL_TRUE);
}

}  // namespace engine::render
