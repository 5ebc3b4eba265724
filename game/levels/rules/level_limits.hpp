// The limits no sensible level reaches, and how numbers from level files and saved counters are
// held inside them: one definition for the game and levelkit.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/store/resource_folder.hpp"
#include "game/board/rules/grid_rules.hpp"

namespace game {

struct LevelType;

/// A level file is tens of kilobytes; the resource folder refuses text assets past this.
inline constexpr std::size_t kMaxLevelFileBytes = engine::ResourceFolder::kMaxTextSize;
/// Parts of a container: the progress bar shows at most four; sixteen is far beyond any design.
inline constexpr int kMaxLevelParts = 16;
/// Cells of one board: each needs its own place in the grid.
inline constexpr int kMaxCellsPerPart = kGridWidth * kGridHeight;
/// Stack pieces of a stack level: each stands on a cell of its own.
inline constexpr int kMaxStackPieces = kMaxCellsPerPart;
/// A move limit beyond this is no limit a player could notice.
inline constexpr int kMaxHardLevelMoves = 1'000'000;
/// Level counters ("LevelNumber", "MainLevelNumber", "BonusLevelNumber"): far past any player,
/// and low enough that every sum the game makes with one stays inside an int.
inline constexpr int kMaxLevelCounter = 1'000'000'000;

/// Why `level` is past a limit, or none. The game refuses such a file and
/// levelkit validate reports it as an error.
std::optional<std::string> LevelLimitProblem(const LevelType& level);

/// A counter as the game uses it: inside [0, kMaxLevelCounter].
int ClampLevelCounter(int stored);
/// The counter after one more level, never past kMaxLevelCounter.
int NextLevelCounter(int counter);
/// A move limit as the game uses it: inside [0, kMaxHardLevelMoves] (0: the first switch fails).
int ClampMoveLimit(int fileValue);

}  // namespace game
