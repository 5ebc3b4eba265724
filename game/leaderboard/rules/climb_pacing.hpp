// Climb pacing: the planned duration of each scroll step and the score shown at its start.
#pragma once

namespace game {

/// An easing curve over (start, end, value), as CalculationEasing hands them out.
using ClimbEase = float (*)(float start, float end, float value);

/// Step i of rankStep, with `elapsed` of the `duration` budget already spent: the time left
/// over (rankStep - i) to the power 1.3, so the first steps are short and the last takes what
/// is left (4 s over 5 steps: 0.494, 0.578, 0.702, 0.904, 1.322 s when each keeps to plan).
float PlannedStepDuration(float duration, float elapsed, int rankStep, int i);

/// The player's score at the start of step i: currentScore + t * (finalScore - currentScore)
/// with t = ease(0, 1, i / rankStep) clamped to 0..1, in single precision, rounded to the
/// nearest integer with ties to even (0 to 10 over 5 steps with out-quad: 0, 4, 6, 8, 10).
int ClimbScoreAt(ClimbEase ease, int currentScore, int finalScore, int i, int rankStep);

}  // namespace game
