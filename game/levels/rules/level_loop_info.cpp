/*
 * Holds the authored loop numbers in range and works out where level kinds fall in the sequence,
 * with IsSlot, Index and Count sharing one overflow-checked offset while Pass computes its period
 * in 64 bits.
 */
#include "game/levels/rules/level_loop_info.hpp"

#include <algorithm>
#include <optional>

#include "engine/core/checked_int.hpp"
#include "game/common/rules/held_inside.hpp"

namespace game {
namespace {

/// n - S + 1, or none when it does not fit in an int.
std::optional<int> Offset(int n, int start) {
  const std::optional<int> d = engine::CheckedSub(n, start);
  return d ? engine::CheckedAdd(*d, 1) : std::nullopt;
}

}  // namespace

LevelLoopInfo HeldInRange(LevelLoopInfo loop, const std::string& source) {
  std::apply(
      [&](const auto&... field) {
        auto hold = [&](const auto& f) {
          int& v = loop.*(f.member);
          v = HeldInside(v, -kMaxLoopValue, kMaxLoopValue, source + ": " + std::string(f.name));
        };
        (hold(field), ...);
      },
      LevelLoopInfo::kFields);
  return loop;
}

// With start 5 and spacing 3, n = 7 gives offset 3 and is a slot. Testing spacing first keeps the
// remainder from dividing by zero.
bool KindSlots::IsSlot(int n) const {
  const std::optional<int> d = Offset(n, start);
  return spacing > 0 && d && *d >= 0 && *d % spacing == 0;
}

int KindSlots::Index(int n) const {
  const std::optional<int> d = Offset(n, start);
  return spacing <= 0 || !d ? 0 : *d / spacing;
}

int KindSlots::Count(int n) const {
  const std::optional<int> d = Offset(n, start);
  // Division truncates toward zero, so without this exit an offset of -1 would count one slot.
  if (spacing <= 0 || !d || *d < 0) return 0;
  return Index(n) + 1;
}

int KindSlots::Pass(int n, int listLength) const {
  const long long period = static_cast<long long>(start) + static_cast<long long>(spacing) * listLength;
  return period <= 0 ? 0 : static_cast<int>(n / period);
}

}  // namespace game
