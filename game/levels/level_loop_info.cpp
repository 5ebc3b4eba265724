/*
 * Finds slots by arithmetic on zero-based sequence positions, so a start of S first falls at n = S
 * - 1.
 */
#include "game/levels/level_loop_info.hpp"

namespace game {

bool KindSlots::IsSlot(int n) const {
  if (spacing <= 0) return false;
  return n >= start - 1 && (n - start + 1) % spacing == 0;
}

int KindSlots::Index(int n) const { return spacing <= 0 ? 0 : (n - start + 1) / spacing; }

int KindSlots::Count(int n) const {
  // Index truncates toward zero: with start 5 and spacing 3, Index(2) is 0, which would count a
  // slot too early.
  if (spacing <= 0 || n < start - 1) return 0;
  return Index(n) + 1;
}

int KindSlots::Pass(int n, int listLength) const {
  const long long period = static_cast<long long>(start) + static_cast<long long>(spacing) * listLength;
  return period <= 0 ? 0 : static_cast<int>(n / period);
}

}  // namespace game
