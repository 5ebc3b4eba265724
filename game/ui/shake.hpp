// Shake: jitters its object about its rest position along an authored strength curve.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/time/routine.hpp"
#include "engine/tween/animation_curve.hpp"

namespace game {

class Shake : public engine::Component {
 public:
  bool start = false;                        // set to start a shake; cleared when it starts
  engine::AnimationCurve curve;              // strength over normalised time
  float duration = 0.5f;                     // seconds
  engine::Vec3 startlocalPosition{0, 0, 0};  // the rest position, in world space

  /// One shake.
  engine::Routine Shaking();
  /// Ends the running shakes and puts the object back on its rest position.
  void FinishShake();

 protected:
  void Start() override;
  void Update() override;

 private:
  std::vector<engine::RoutineId> running_;
};

}  // namespace game
