// UiPass: the interface shader and the batching of its triangles.
#include "engine/render/ui_pass.hpp"

#include <cmath>
#include <glm/gtc/type_ptr.hpp>

namespace engine::render {

namespace {

// Draws interface triangles with one textured, vertex-coloured shader, gathered into batches that
// share texture and clip. For each item the caller runs Begin, appends vertices to the list and
// runs End; neighbouring items with equal state share a batch. Draw uploads the whole list once
// and walks the batches in list order, which decides what blends over what.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMvp;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

// The output is premultiplied: a white texel under vertex colour (1, 0, 0, 0.5) gives (0.5, 0, 0,
// 0.5). Only the vertex colour is multiplied here, so the texture must already hold premultiplied
// colour.
constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
  oColor = texture(uTexture, vUv) * vec4(vColor.rgb * vColor.a, vColor.a);
}
)";

bool SameClip(const std::optional<Vec4>& a, const std::optional<Vec4>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || *a == *b;
}

}  // namespace

void UiBatchList::Begin(GLuint texture, const std::optional<Vec4>& clip) {
  // Only the last batch is compared: textures A, B, A make three batches, which keeps the drawing
  // order.
  if (batches.empty() || batches.back().texture != texture || !SameClip(batches.back().clip, clip))
    batches.push_back({texture, clip, vertices.size(), 0});
}

// Counts from the batch's start, so a second item of 6 vertices joining it turns 6 into 12. Needs
// a Begin first, as back() on an empty list is undefined.
void UiBatchList::End() { batches.back().count = vertices.size() - batches.back().first; }

UiPass::UiPass(bool gles, StreamBuffers& streams, ProgramBinaryCache* programCache)
    : program_(gles, kVertex, kFragment, programCache), streams_(streams) {
  glGenVertexArrays(1, &vao_);
  uMvp_ = program_.Uniform("uMvp");
  uTexture_ = program_.Uniform("uTexture");
}

UiPass::~UiPass() { glDeleteVertexArrays(1, &vao_); }

void UiPass::Draw(const UiBatchList& list, const Mat4& mvp, bool depthTest, RenderStats& stats) {
  if (list.vertices.empty()) return;
  glBindVertexArray(vao_);
  streams_.Upload(list.vertices.data(), list.vertices.size() * sizeof(UiVertex));
  constexpr GLsizei stride = sizeof(UiVertex);
  static_assert(sizeof(UiVertex) == 9 * sizeof(float));
  FloatAttribute(0, 3, stride, 0);                  // position
  FloatAttribute(1, 2, stride, 3 * sizeof(float));  // texture coordinate
  FloatAttribute(2, 4, stride, 5 * sizeof(float));  // colour
  glUseProgram(program_.id());
  glUniformMatrix4fv(uMvp_, 1, GL_FALSE, glm::value_ptr(mvp));
  glUniform1i(uTexture_, 0);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  if (depthTest) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  for (const UiBatch& b : list.batches) {
    if (b.count == 0) continue;
    if (b.clip) {
      glEnable(GL_SCISSOR_TEST);
      const Vec4 c = *b.clip;
      // glScissor rejects a negative width or height, hence the clamp to 0.
      glScissor(static_cast<GLint>(std::floor(c.x)), static_cast<GLint>(std::floor(c.y)),
                static_cast<GLsizei>(std::max(0.0f, std::ceil(c.z))),
                static_cast<GLsizei>(std::max(0.0f, std::ceil(c.w))));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
    ++stats.drawCalls;
    ++stats.uiDrawCalls;
  }
  glDisable(GL_SCISSOR_TEST);
  // A later glClear of the depth buffer obeys this mask too, so it must not stay off.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace engine::render
