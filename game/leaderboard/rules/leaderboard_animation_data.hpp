// LeaderboardAnimationData: the timings of the climb after a win.
#pragma once

namespace game {

struct LeaderboardAnimationData {
  float playerUpScaleDuration = 0.2f;  // seconds to grow the player's row before the climb
  float playerUpScaleFactor = 1.1f;    // the player's row's scale during the climb
  float playerDownScaleDuration = 0.4f;
  float duration = 4;        // real-time budget of the rows' scrolling
  float waitingTime = 2.5f;  // pause at the end of the climb

  /// waitingTime in milliseconds, rounded to the nearest integer with ties to even.
  int WaitingTimeInMilliSeconds() const;
};

}  // namespace game
