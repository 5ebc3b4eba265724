// The value of "DailyLevelNumber" (and "LastDailyLevel") while no daily level is chosen.
#pragma once

namespace game {

/// Stored, so it never changes: saved progress holds it.
inline constexpr int kNoDailyLevel = 999;

}  // namespace game
