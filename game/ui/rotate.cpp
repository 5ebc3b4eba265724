/*
 * Adds a turn scaled by frame time on each update, so the speed does not depend on the frame rate.
 */
#include "game/ui/rotate.hpp"

#include "engine/core/services.hpp"
#include "engine/core/transform.hpp"
#include "engine/time/time.hpp"

namespace game {

void Rotate::Update() { transform().Rotate(eulerAngles * speed * services().time.deltaTime()); }

}  // namespace game
