// MeshDraw: the pass orders.
#include "engine/render/mesh_draw.hpp"

#include <algorithm>
#include <tuple>

namespace engine::render {

namespace {

auto Tie(const MeshKey& k) {
  return std::make_tuple(static_cast<int>(k.mode), k.mesh, k.texture, static_cast<int>(k.shading), k.twoSided,
                         k.mirrored, k.specular);
}

}  // namespace

bool LeavesNothingVisible(const MeshDraw& d) {
  const RenderMode mode = d.key.mode;
  if (mode != RenderMode::Transparent && mode != RenderMode::Additive) return false;
  const Color& c = d.color;
  if (!(c.a > 0)) return true;
  if (d.key.shading == Shading::Unlit) {
    // Premultiplied: the colour adds rgb * a; a transparent one also takes a from what is behind.
    constexpr float kHalfStep = 0.5f / 255;
    float reach = std::max({c.r, c.g, c.b});
    if (mode == RenderMode::Transparent) reach = std::max(reach, 1.0f);
    if (reach * c.a < kHalfStep) return true;
  }
  // The mesh's box through the model: a flat quad needs only its two sides to keep an area.
  const Vec3 e = d.key.mesh ? d.key.mesh->boxMax - d.key.mesh->boxMin : Vec3(1);
  const Vec3 x = Vec3(d.model[0]) * e.x, y = Vec3(d.model[1]) * e.y, z = Vec3(d.model[2]) * e.z;
  const auto flat = [](Vec3 v) { return v.x == 0 && v.y == 0 && v.z == 0; };
  return flat(glm::cross(x, y)) && flat(glm::cross(y, z)) && flat(glm::cross(z, x));
}

void SortOpaque(std::vector<MeshDraw>& draws) {
  // Equal keys together, nearest first within each; then the runs nearest first (opaque before
  // cutouts), so that what is hidden behind the board fails the depth test before it is shaded.
  std::stable_sort(draws.begin(), draws.end(), [](const MeshDraw& a, const MeshDraw& b) {
    const auto ka = Tie(a.key), kb = Tie(b.key);
    return ka != kb ? ka < kb : a.depth < b.depth;
  });
  struct Run {
    std::size_t first, end;
  };
  std::vector<Run> runs;
  for (std::size_t i = 0; i < draws.size(); ++i)
    if (i == 0 || !(draws[i].key == draws[i - 1].key))
      runs.push_back({i, i + 1});
    else
      runs.back().end = i + 1;
  std::stable_sort(runs.begin(), runs.end(), [&](const Run& a, const Run& b) {
    const MeshDraw &da = draws[a.first], &db = draws[b.first];
    if (da.key.mode != db.key.mode) return da.key.mode < db.key.mode;
    return da.depth < db.depth;
  });
  std::vector<MeshDraw> ordered;
  ordered.reserve(draws.size());
  for (const Run& r : runs)
    ordered.insert(ordered.end(), std::make_move_iterator(draws.begin() + static_cast<std::ptrdiff_t>(r.first)),
                   std::make_move_iterator(draws.begin() + static_cast<std::ptrdiff_t>(r.end)));
  draws = std::move(ordered);
}

void SortTransparent(std::vector<MeshDraw>& draws) {
  std::stable_sort(draws.begin(), draws.end(), [](const MeshDraw& a, const MeshDraw& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
  });
}

namespace {

/// Where a draw may touch the screen, in normalised device coordinates; everything when any
/// corner of its box is not in front of the camera.
struct ScreenRect {
  Vec2 lo{-1e30f}, hi{1e30f};
  bool Overlaps(const ScreenRect& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
  void Add(const ScreenRect& o) {
    lo = glm::min(lo, o.lo);
    hi = glm::max(hi, o.hi);
  }
};

ScreenRect RectOf(const MeshDraw& d, const Mat4& viewProjection) {
  if (!d.key.mesh) return {};
  const Mat4 m = viewProjection * d.model;
  const Vec3 a = d.key.mesh->boxMin, b = d.key.mesh->boxMax;
  ScreenRect r{Vec2(1e30f), Vec2(-1e30f)};
  for (int i = 0; i < 8; ++i) {
    const Vec4 p = m * Vec4(i & 1 ? b.x : a.x, i & 2 ? b.y : a.y, i & 4 ? b.z : a.z, 1);
    if (!(p.w > 1e-6f)) return {};
    r.lo = glm::min(r.lo, Vec2(p) / p.w);
    r.hi = glm::max(r.hi, Vec2(p) / p.w);
  }
  // A little wider than the corners: a pixel half inside still counts as touched.
  constexpr float kMargin = 1e-3f;
  r.lo -= kMargin;
  r.hi += kMargin;
  return r;
}

}  // namespace

void GroupTransparent(std::vector<MeshDraw>& draws, const Mat4& viewProjection) {
  struct Run {
    std::vector<std::size_t> members;
    ScreenRect rect;
  };
  std::vector<Run> runs;
  constexpr std::size_t kLookBack = 32;  // runs passed at most, to keep a long list linear
  for (std::size_t i = 0; i < draws.size(); ++i) {
    const ScreenRect r = RectOf(draws[i], viewProjection);
    Run* join = nullptr;
    for (std::size_t k = runs.size(), seen = 0; k-- > 0 && seen < kLookBack; ++seen) {
      Run& run = runs[k];
      if (draws[run.members.front()].key == draws[i].key) {
        join = &run;
        break;
      }
      // Drawn after this one until now: it may not pass what it covers or is covered by.
      if (run.rect.Overlaps(r)) break;
    }
    if (!join) join = &runs.emplace_back(Run{{}, {Vec2(1e30f), Vec2(-1e30f)}});
    join->members.push_back(i);
    join->rect.Add(r);
  }
  if (runs.size() == draws.size()) return;
  std::vector<MeshDraw> ordered;
  ordered.reserve(draws.size());
  for (const Run& run : runs)
    for (std::size_t i : run.members) ordered.push_back(std::move(draws[i]));
  draws = std::move(ordered);
}

int CountBatches(const std::vector<MeshDraw>& draws) {
  int n = 0;
  for (std::size_t i = 0; i < draws.size(); ++i)
    if (i == 0 || !(draws[i].key == draws[i - 1].key)) ++n;
  return n;
}

}  // namespace engine::render
