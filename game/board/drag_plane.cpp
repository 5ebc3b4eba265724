/*
 * Sets a plane's height from the camera's height and the farthest cell of the first board part.
 * Start and LateUpdate both run Follow, which does nothing while the camera stays where it was at
 * the last placement. Otherwise it finds the slope of the longest ray and hands it to HeightFor.
 */
#include "game/board/drag_plane.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "game/board/m_input.hpp"

namespace game {

float DragPlane::HeightFor(float cameraY, float surfaceY, float steepest) {
  if (!(cameraY > surfaceY)) return surfaceY;
  const float depth = kTravelPerCell * (cameraY - surfaceY);
  const float reach = 0.98f * kRayReach * std::clamp(steepest, 0.0f, 1.0f);
  // Camera at 10.25, surface at 0.25, steepest 0.5: depth 15.96 is below reach 49, so the plane
  // lies near -5.71. The max keeps it from rising above the surface.
  return cameraY - std::max(cameraY - surfaceY, std::min(depth, reach));
}

void DragPlane::Start() { Follow(); }

void DragPlane::LateUpdate() { Follow(); }

void DragPlane::Follow() {
  const M_Input* input = M_Input::I.Get();
  const engine::render::Camera* cam = engine::render::Camera::Main(scene());
  if (!input || !input->StackControlPart || input->BlockParentObject.empty() || !cam) return;
  const engine::Vec3 c = cam->transform().position();
  if (placed_ && c == cameraAt_) return;
  placed_ = true;
  cameraAt_ = c;
  // The hand may go a little past the board's edge cells.
  constexpr float kMargin = 2 * kCellSpacing;
  float farthest = 0;
  if (const engine::GameObject* board = input->BlockParentObject.front().Get())
    for (const engine::Transform* cell : board->transform().children()) {
      const engine::Vec3 p = cell->position();
      farthest = std::max(farthest, glm::distance(c, engine::Vec3(p.x, surfaceY, p.z)) + kMargin);
    }
  // Drop per unit of ray length, smallest for the farthest point; without cells, 1 means straight
  // down.
  const float steepest = farthest > 0 ? (c.y - surfaceY) / farthest : 1.0f;
  engine::Vec3 p = transform().position();
  p.y = HeightFor(c.y, surfaceY, steepest);
  transform().SetPosition(p);
  // The drag reads the plane in the next fixed step, before physics would sync it.
  services().physics.SyncTransforms();
}

}  // namespace game
