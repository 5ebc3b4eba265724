// Ray casts into a board-sized grid of 600 box colliders, as the touch loop casts them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/platform/standalone_services.hpp"

namespace {

using namespace engine;
using namespace engine::physics;

constexpr int kColumns = 20;
constexpr int kRows = 30;
constexpr int kBoardLayer = 8;

struct Board {
  StandaloneServices services;
  PhysicsWorld& world = services.physics;
  Scene scene{services.services()};

  explicit Board(bool withBodies) {
    for (int y = 0; y < kRows; ++y)
      for (int x = 0; x < kColumns; ++x) {
        GameObject& cell = scene.CreateObject("cell");
        cell.transform().SetPosition({static_cast<float>(x), 0, static_cast<float>(y)});
        if (withBodies) cell.AddComponent<Rigidbody>();  // kinematic, as the cell templates are
        GameObject& mesh = scene.CreateObject("mesh", &cell.transform());
        mesh.SetLayer(kBoardLayer);
        mesh.AddComponent<BoxCollider>(Vec3(0), Vec3(0.9f, 0.2f, 0.9f));
      }
    world.Step();
  }
};

// Rays from a camera above the board through a spread of points, some missing the board.
std::vector<Ray> CameraRays() {
  std::vector<Ray> rays;
  const Vec3 camera(kColumns / 2.0f, 25, -8);
  for (int i = 0; i < 64; ++i) {
    const Vec3 target(static_cast<float>((i * 7) % (kColumns + 4)) - 2, 0,
                      static_cast<float>((i * 13) % (kRows + 4)) - 2);
    rays.push_back(Ray{camera, glm::normalize(target - camera)});
  }
  return rays;
}

void BM_RaycastIntoGrid(benchmark::State& state) {
  Board board(false);
  const std::vector<Ray> rays = CameraRays();
  std::size_t i = 0;
  for (auto _ : state) {
    auto hit = board.world.Raycast(rays[i++ % rays.size()], 100, LayerMask(kBoardLayer));
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(BM_RaycastIntoGrid);

void BM_RaycastMaskedOut(benchmark::State& state) {
  Board board(false);
  const std::vector<Ray> rays = CameraRays();
  std::size_t i = 0;
  for (auto _ : state) {
    auto hit = board.world.Raycast(rays[i++ % rays.size()], 100, LayerMask(kBoardLayer + 1));
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(BM_RaycastMaskedOut);

// A fixed step over the whole board: the pose sync of 600 colliders (and 600 kinematic bodies).
void BM_StepBoard(benchmark::State& state) {
  Board board(state.range(0) != 0);
  for (auto _ : state) board.world.Step();
}
BENCHMARK(BM_StepBoard)->Arg(0)->Arg(1);

// The first step after a board was built: its 600 colliders join the world. The scene is made
// and torn down outside the timing.
void BM_JoinBoard(benchmark::State& state) {
  StandaloneServices services;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene>(services.services());
    for (int y = 0; y < kRows; ++y)
      for (int x = 0; x < kColumns; ++x) {
        GameObject& cell = scene->CreateObject("cell");
        cell.transform().SetPosition({static_cast<float>(x), 0, static_cast<float>(y)});
        cell.AddComponent<BoxCollider>(Vec3(0), Vec3(0.9f, 0.2f, 0.9f));
      }
    state.ResumeTiming();
    services.physics.Step();
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_JoinBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
