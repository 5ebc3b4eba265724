// TweenRecord: one tween's settings and timeline state, owned by the TweenManager.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/ease.hpp"
#include "engine/tween/loop_type.hpp"
#include "engine/tween/tween_driver.hpp"
#include "engine/tween/tween_target.hpp"

namespace engine {

class TweenManager;

struct TweenRecord {
  TweenManager* owner = nullptr;
  TweenTarget target;
  std::unique_ptr<TweenDriver> driver;

  // Settings (fluent setters on TweenHandle).
  float duration = 0;
  float delay = 0;
  EaseType ease = EaseType::OutQuad;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  bool playing = true;
  std::function<void()> onComplete;
  std::function<void()> onKill;

  // Timeline.
  bool started = false;  // the driver has read its start value
  bool delayDone = false;
  bool killed = false;
  double delayElapsed = 0;
  double elapsed = 0;  // seconds into the current loop
  int completedLoops = 0;

  bool infinite() const { return loops < 0; }
};

}  // namespace engine
