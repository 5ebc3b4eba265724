// SceneGather: one walk over the active part of a scene collecting what draws, with world matrices.
#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {
class Scene;
}

namespace engine::render {

class Camera;
class Light;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;

template <class T>
struct Gathered {
  const T* component;
  Mat4 world;
  int layer;
};

struct GatheredMesh {
  const MeshRenderer* renderer;
  const std::shared_ptr<const Mesh>* mesh;  // the filter's, alive for the frame
  Mat4 world;
  int layer;
};

/// Only enabled components on objects active in the hierarchy; an inactive object hides its
/// whole subtree. Everything is in hierarchy order (roots in order, depth first).
struct SceneGather {
  std::vector<GatheredMesh> meshes;
  std::vector<Gathered<SpriteRenderer>> sprites;
  std::vector<Gathered<TextMesh>> texts;
  std::vector<Gathered<ParticleSystem>> particles;
  std::vector<Camera*> cameras;  // by increasing depth, hierarchy order among equals
  const Light* light = nullptr;  // the first one met

  void Collect(const Scene& scene);

  /// What a component is to the walk, found once per dynamic type: most components on a board
  /// draw nothing, and asking each of them every frame whether it is any of the drawing kinds
  /// would be a string of failed casts.
  enum class Kind : std::uint8_t { None, MeshRenderer, MeshFilter, Sprite, Text, Particles, Camera, Light };

 private:
  std::unordered_map<std::type_index, Kind> kinds_;
};

}  // namespace engine::render
