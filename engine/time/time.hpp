// Time: the frame's game-time delta, the fixed step, real time since start-up and the frame count.
#pragma once

#include <cstdint>

namespace engine {

/// Game time is advanced by the frame loop; nothing here reads the wall clock. Real time is
/// whatever the loop feeds in (the wall clock in a window, the scripted clock headless).
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr float kMaximumDeltaTime = 0.33333334f;

  /// Scaled frame delta; inside a fixed step it reads the fixed delta, as game code expects.
  float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return kFixedDeltaTime; }
  /// Game time at the start of this frame (or of this fixed step, inside one).
  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  double fixedTime() const { return fixedTime_; }
  double realtimeSinceStartup() const { return realTime_; }
  std::int64_t frameCount() const { return frameCount_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  bool inFixedStep() const { return inFixedStep_; }
  /// Frames per second the loop paces itself to; -1 is the platform default.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  /// Starts a frame: clamps the real delta, scales it, advances game and real time.
  void BeginFrame(double realDeltaSeconds);
  /// True while another fixed step is due this frame; advances the fixed clock when it is.
  bool NextFixedStep();
  void EndFixedSteps() { inFixedStep_ = false; }

 private:
  double time_ = 0;
  double fixedTime_ = 0;
  double realTime_ = 0;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  float timeScale_ = 1;
  std::int64_t frameCount_ = 0;
  bool inFixedStep_ = false;
  int targetFrameRate_ = -1;
};

}  // namespace engine
