/*
 * Checks a parsed level against the size limits and holds saved or authored numbers inside their
 * ranges. The check stops at the first limit passed, so a level over several of them is reported
 * for one only. The clamps accept any int, negatives included.
 */
#include "game/levels/rules/level_limits.hpp"

#include <algorithm>

#include "engine/core/checked_int.hpp"
#include "game/levels/rules/level_type.hpp"

namespace game {

std::optional<std::string> LevelLimitProblem(const LevelType& level) {
  if (level.LevelNames.size() > static_cast<std::size_t>(kMaxLevelParts))
    return "LevelNames: " + std::to_string(level.LevelNames.size()) + " parts, more than the " +
           std::to_string(kMaxLevelParts) + " a container may hold";
  if (level.BlockNumber > kMaxCellsPerPart)
    return "BlockNumber: " + std::to_string(level.BlockNumber) + " cells, more than the " +
           std::to_string(kMaxCellsPerPart) + " a board may hold";
  if (level.StackObjectPosX.size() > static_cast<std::size_t>(kMaxStackPieces))
    return "StackObjectPosX: " + std::to_string(level.StackObjectPosX.size()) + " stack pieces, more than the " +
           std::to_string(kMaxStackPieces) + " a level may hold";
  return std::nullopt;
}

int ClampLevelCounter(int stored) { return std::clamp(stored, 0, kMaxLevelCounter); }

// Clamping before the step brings a damaged counter back first: -5 becomes 0 and then 1, while a
// counter at kMaxLevelCounter stays there.
int NextLevelCounter(int counter) { return engine::ClampedAdd(ClampLevelCounter(counter), 1, 0, kMaxLevelCounter); }

int ClampMoveLimit(int fileValue) { return std::clamp(fileValue, 0, kMaxHardLevelMoves); }

}  // namespace game
