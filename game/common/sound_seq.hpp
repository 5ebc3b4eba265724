// SoundSeq: the melodic tap sequence; quick good taps climb a scale to 12 and fall back to 1.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/common/published.hpp"

namespace game {

class SoundSeq : public engine::Component {
 public:
  static Published<SoundSeq> I;
  static constexpr float kRunWindowSeconds = 0.6f;
  static constexpr int kTopNote = 12;
  static constexpr int kBottomNote = 1;

  int TapCounter = 1;
  float timeCounter = 0;  // seconds since the last tap
  bool up = true;
  bool down = false;

  /// After a board check that followed a tap on a drawable cell: true when the over-full count
  /// did not grow. A bad tap plays "Zort"; a good one the next note, or "1" after a pause.
  void Tap(bool situ);

 protected:
  void Awake() override;
  void FixedUpdate() override;
};

}  // namespace game
