// Helper: timing and shuffling operations shared by the game's components.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/time/routine.hpp"

namespace game {

class Helper {
 public:
  /// Helper's own generator, seeded from the clock when the program starts; tests may reseed it.
  static engine::Random rand;

  /// A routine for the caller to start on one of its components: waits `delay` seconds of game
  /// time, calls `action` once, waits one more frame and ends.
  static engine::Routine InvokeAction(std::function<void()> action, float delay);

  /// A debugging break in an editor; a built game has none, so this does nothing.
  static void Pause() {}

  /// Fisher-Yates in place with `rand`: from the last index down to 1, swap with a uniformly
  /// chosen index at or below it.
  template <class T>
  static void Shuffle(std::vector<T>& values) {
    for (std::size_t i = values.size(); i-- > 1;) {
      const auto j = static_cast<std::size_t>(rand.Range(0, static_cast<int>(i) + 1));
      using std::swap;
      swap(values.at(i), values.at(j));
    }
  }
};

}  // namespace game
