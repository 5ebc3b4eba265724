#include "engine/time/time.hpp"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double realDeltaSeconds) {
  realDeltaSeconds = std::max(0.0, realDeltaSeconds);
  realTime_ += realDeltaSeconds;
  unscaledDeltaTime_ = static_cast<float>(std::min(realDeltaSeconds, static_cast<double>(kMaximumDeltaTime)));
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  time_ += deltaTime_;
  ++frameCount_;
}

bool Time::NextFixedStep() {
  // The accumulator is the gap between game time and fixed time, kept in double so that long
  // sessions do not drift a step.
  if (fixedTime_ + kFixedDeltaTime <= time_ + 1e-9) {
    fixedTime_ += kFixedDeltaTime;
    inFixedStep_ = true;
    return true;
  }
  inFixedStep_ = false;
  return false;
}

}  // namespace engine
