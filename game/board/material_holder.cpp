/*
 * Turns the camera and the directional light about a board once, when a flag asks for it. Update
 * waits until the board has cells, clears the flag and calls LevelRotate, which averages the cell
 * positions into a centre and swings the camera around it.
 */
#include "game/board/material_holder.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"

namespace game {

void MaterialHolder::Update() {
  if (!LevelRotateBool || RotationLevel == 0) return;
  if (transform().childCount() == 0) return;
  // The flag stays set on these early returns, so the test runs again next frame.
  if (transform().GetChild(0).childCount() == kNeverTurnedCellCount) return;
  LevelRotateBool = false;
  LevelRotate();
}

void MaterialHolder::LevelRotate() {
  engine::Transform& boardParent = transform().GetChild(0);
  for (engine::Transform* cell : boardParent.children()) {
    const engine::Vec3 p = cell->position();
    TotalX += p.x;
    TotalZ += p.z;
    ++TotalBlock;
  }
  // An empty board has no centre to turn about.
  if (TotalBlock == 0) return;
  engine::Scene& s = scene();
  engine::render::Camera* cam = engine::render::Camera::Main(s);
  if (cam) {
    engine::GameObject& pivot = s.CreateObject("LevelRotatePivot");
    // Cells at x 0, 2 and 4 put the pivot at x 2.
    pivot.transform().SetPosition({TotalX / TotalBlock, 0, TotalZ / TotalBlock});
    engine::Transform& camera = cam->transform();
    engine::Transform* oldParent = camera.parent();
    // The camera must join the pivot before the pivot turns, and leave it before the pivot is
    // destroyed.
    camera.SetParent(&pivot.transform(), true);
    pivot.transform().SetRotation(engine::Euler(0, RotationLevel, 0));
    camera.SetParent(oldParent, true);
    s.DestroyImmediate(pivot);
  }
  if (engine::GameObject* light = s.FindWithTag("DirectionalLight")) {
    const engine::Vec3 e = light->transform().eulerAngles();
    light->transform().SetEulerAngles({e.x, e.y + RotationLevel, e.z});
  }
}

}  // namespace game
