/*
 * The start flag requests a shake: Update clears it, takes the current position as the one to
 * return to and runs Shaking as a routine. running_ keeps the ids, so FinishShake can stop them
 * together.
 */
#include "game/ui/shake.hpp"

#include "engine/core/random.hpp"
#include "engine/core/services.hpp"
#include "engine/core/transform.hpp"
#include "engine/time/time.hpp"

namespace game {

void Shake::Start() { startlocalPosition = transform().position(); }

void Shake::Update() {
  if (!start) return;
  start = false;
  startlocalPosition = transform().position();
  std::erase_if(running_, [this](engine::RoutineId id) { return !services().routines.IsRunning(id); });
  if (const engine::RoutineId id = engine::StartRoutine(*this, Shaking())) running_.push_back(id);
}

engine::Routine Shake::Shaking() {
  const engine::Vec3 p = transform().position();
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += services().time.deltaTime();
    // The last step may pass the end: with 0.5 s and frames of 0.2 s the curve is read at 0.4, 0.8
    // and 1.2.
    const float s = curve.Evaluate(duration > 0 ? elapsed / duration : 1.0f);
    // Offsets start from p, not from the last jittered position, so they do not add up.
    transform().SetPosition(p + s * engine::GlobalRandom().InsideUnitSphere());
    co_await engine::NextFrame{};
  }
  transform().SetPosition(startlocalPosition);
}

void Shake::FinishShake() {
  for (engine::RoutineId id : running_) engine::StopRoutine(*this, id);
  running_.clear();
  transform().SetPosition(startlocalPosition);
}

}  // namespace game
