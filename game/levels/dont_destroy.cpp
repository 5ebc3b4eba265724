/*
 * Marks its object as persistent before asking for the game scene, so the bootstrap object
 * survives the load that follows.
 */
#include "game/levels/dont_destroy.hpp"

#include "engine/core/scene.hpp"
#include "engine/core/services.hpp"
#include "engine/time/time.hpp"

namespace game {

Published<DontDestroy> DontDestroy::I;

void DontDestroy::Awake() {
  services().time.SetTargetFrameRate(kTargetFrameRate);
  I.Publish(*this);
  scene().DontDestroyOnLoad(gameObject());
  scene().LoadScene(kGameScene);
}

}  // namespace game
