// DrawCollector: meshes, sprites, world text and particle billboards as instances of their meshes.
#include "engine/render/draw_collector.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/mesh_shapes.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_mesh.hpp"

namespace engine::render {

namespace {

// The determinant of the upper 3x3 is negative when an odd number of axes is flipped: scale (-1,
// 1, 1) gives -1, but (-1, -1, 1) gives 1 and is a plain turn. A negative one reverses the winding
// of the triangles on screen.
bool Mirrored(const Mat4& m) { return glm::determinant(glm::mat3(m)) < 0; }

/// Offset of a block of `size` so that its anchor point sits at the origin.
Vec2 AnchorOffset(TextAlign a, Vec2 size) {
  // The result is where the block's centre goes, with y upward. A 4 by 2 block anchored TopLeft
  // gets (2, -1): it then spans x 0 to 4 and y -2 to 0, its top left corner on the origin.
  float x = 0, y = 0;
  switch (a) {
    case TextAlign::TopLeft:
    case TextAlign::Left:
    case TextAlign::BottomLeft:
      x = size.x / 2;
      break;
    case TextAlign::Top:
    case TextAlign::Center:
    case TextAlign::Bottom:
      x = 0;
      break;
    case TextAlign::TopRight:
    case TextAlign::Right:
    case TextAlign::BottomRight:
      x = -size.x / 2;
      break;
  }
  switch (a) {
    case TextAlign::TopLeft:
    case TextAlign::Top:
    case TextAlign::TopRight:
      y = -size.y / 2;
      break;
    case TextAlign::Left:
    case TextAlign::Center:
    case TextAlign::Right:
      y = 0;
      break;
    case TextAlign::BottomLeft:
    case TextAlign::Bottom:
    case TextAlign::BottomRight:
      y = size.y / 2;
      break;
  }
  return {x, y};
}

}  // namespace

// Depth is measured along the view direction, not as straight distance, and is negative behind the
// camera. It reads view_ and forward_, so Collect must set both before any draw is made.
float DrawCollector::DepthOf(const Mat4& world) const { return glm::dot(Vec3(world[3]) - view_.position, forward_); }

void DrawCollector::Push(MeshDraw&& d, const Sampled& sampled, std::vector<MeshDraw>& opaque,
                         std::vector<MeshDraw>& transparent) {
  const bool blended = d.key.mode == RenderMode::Transparent || d.key.mode == RenderMode::Additive;
  if (blended) {
    if (LeavesNothingVisible(d)) return;
    // No texture means plain white, which has no clear texels, so the test is skipped for it.
    if (sampled.texture && cache_.ClearOver(sampled.texture, sampled.uvMin, sampled.uvMax)) return;
  }
  (blended ? transparent : opaque).push_back(std::move(d));
}

void DrawCollector::Collect(const SceneGather& scene, const CameraView& view, std::vector<MeshDraw>& opaque,
                            std::vector<MeshDraw>& transparent) {
  opaque.clear();
  transparent.clear();
  view_ = view;
  forward_ = view.rotation * Vec3(0, 0, 1);
  // The mask keeps the shift within the 32 bits of cullingMask: layer 33 tests bit 1.
  const auto seen = [&](int layer) { return (view.cullingMask >> (layer & 31)) & 1u; };
  static const Material kDefault;

  for (const GatheredMesh& g : scene.meshes) {
    if (!seen(g.layer)) continue;
    const GpuMesh* mesh = cache_.Mesh(*g.mesh);
    if (!mesh) continue;
    const Material& m = g.renderer->sharedMaterial() ? *g.renderer->sharedMaterial() : kDefault;
    MeshDraw d;
    // Specular counts only under Lit shading. Writing 0 otherwise gives unlit materials that
    // differ just in specular equal values in the key.
    d.key = {mesh,
             cache_.Texture(m.mainTexture),
             m.shading,
             m.mode,
             false,
             Mirrored(g.world),
             m.shading == Shading::Lit ? m.specular.get() : 0.0f};
    d.model = g.world;
    d.color = m.color;
    d.uvTransform = {m.textureScale->x, m.textureScale->y, m.textureOffset->x, m.textureOffset->y};
    d.depth = DepthOf(g.world);
    d.order = g.renderer->sortingOrder;
    // The mesh's coordinates through the material's scale and offset (a scale may be negative).
    const Vec2 scale = m.textureScale, offset = m.textureOffset;
    // With scale -1 and offset 1, coordinates 0 to 1 become a = 1 and b = 0. The min and max below
    // put the window back in order as 0 to 1.
    const Vec2 a = mesh->uvMin * scale + offset, b = mesh->uvMax * scale + offset;
    Push(std::move(d), {m.mainTexture.get().get(), glm::min(a, b), glm::max(a, b)}, opaque, transparent);
  }

  const std::shared_ptr<const Mesh>& quadMesh = SharedQuad();
  const GpuMesh* quad = cache_.Mesh(quadMesh);

  for (const auto& g : scene.sprites) {
    if (!seen(g.layer)) continue;
    const SpriteRenderer& s = *g.component;
    MeshDraw d;
    // These values stand when the component has no sprite: a white square of one unit, centred on
    // its transform.
    Vec2 size(1, 1), pivot(0.5f, 0.5f);
    Vec4 uv(0, 0, 1, 1);
    GLuint texture = cache_.White();
    Sampled sampled;
    if (s.sprite) {
      size = s.sprite->size();
      pivot = s.sprite->pivot;
      uv = s.sprite->uvRect();
      texture = cache_.Texture(s.sprite->texture);
      sampled = {s.sprite->texture.get(), glm::min(Vec2(uv.x, uv.y), Vec2(uv.z, uv.w)),
                 glm::max(Vec2(uv.x, uv.y), Vec2(uv.z, uv.w))};
    }
    // Flipping swaps the ends of the window, not the texels in it, so `sampled` stays right. With
    // u from 0.25 to 0.5 a flip makes the transform below scale by -0.25 from offset 0.5, which
    // runs the same span backwards.
    if (s.flipX) std::swap(uv.x, uv.z);
    if (s.flipY) std::swap(uv.y, uv.w);
    d.key = {quad, texture, Shading::Unlit, s.mode, true, false, 0};
    // The shift is applied outside the scale, so it is in the sprite's own units. Size (2, 1) with
    // pivot (0, 0) moves the quad's centre to (1, 0.5), which leaves the pivot corner on the
    // transform's origin.
    d.model = glm::scale(glm::translate(g.world, Vec3((Vec2(0.5f) - pivot) * size, 0)), Vec3(size, 1));
    d.color = s.color;
    d.uvTransform = {uv.z - uv.x, uv.w - uv.y, uv.x, uv.y};
    d.depth = DepthOf(g.world);
    d.order = s.sortingOrder;
    Push(std::move(d), sampled, opaque, transparent);
  }

  for (const auto& g : scene.texts) {
    if (!seen(g.layer)) continue;
    const TextMesh& t = *g.component;
    const TextStyle style{std::clamp(t.fontSize.get(), 1, 512) * kTextOversample, t.bold, t.alignment, 0};
    const auto picture = text_.Get(t.text.get(), style);
    if (!picture) continue;
    // Dividing by the oversampling undoes the larger font size above, so the text keeps its world
    // size. At 0.01 units per pixel a picture 200 pixels wide becomes 200 * 0.005 = 1 unit.
    const float unit = t.worldUnitsPerPixel() / kTextOversample;
    const Vec2 size(static_cast<float>(picture->width()) * unit, static_cast<float>(picture->height()) * unit);
    MeshDraw d;
    d.key = {quad, cache_.Texture(picture), Shading::Unlit, t.mode.get(), true, false, 0};
    d.model = glm::scale(glm::translate(g.world, Vec3(AnchorOffset(t.anchor, size), 0)), Vec3(size, 1));
    d.color = t.color;
    d.depth = DepthOf(g.world);
    d.order = t.sortingOrder;
    Push(std::move(d), {picture.get()}, opaque, transparent);
  }

  const Vec3 right = view.rotation * Vec3(1, 0, 0), up = view.rotation * Vec3(0, 1, 0);
  for (const auto& g : scene.particles) {
    if (!seen(g.layer)) continue;
    const ParticleSystem& ps = *g.component;
    if (ps.particles().empty() || ps.drawnByInterface) continue;
    const auto& picture = ps.texture ? ps.texture : ParticleSystem::DefaultTexture();
    const GLuint texture = cache_.Texture(picture);
    // All particles of a system share the depth of its transform, so the system is placed as one
    // among the other draws.
    const float depth = DepthOf(g.world);
    for (const Particle& p : ps.particles()) {
      const float size = ps.SizeOf(p);
      // Local particles follow the system's transform; otherwise the stored position is already in
      // world space. The transform moves only the position: its scale does not change the size of
      // the billboard.
      const Vec3 at = ps.simulationSpace == SimulationSpace::Local ? Vec3(g.world * Vec4(p.position, 1)) : p.position;
      MeshDraw d;
      d.key = {quad, texture, Shading::Unlit, ps.mode, true, false, 0};
      // A billboard: the quad's plane turned to face the camera.
      d.model = Mat4(Vec4(right * size, 0), Vec4(up * size, 0), Vec4(forward_, 0), Vec4(at, 1));
      d.color = ps.ColorOf(p);
      d.depth = depth;
      d.order = ps.sortingOrder;
      Push(std::move(d), {picture.get()}, opaque, transparent);
    }
  }
}

}  // namespace engine::render
