// The kinds of generated level and the whole shipped set with its file-name lists.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/rules/level_type.hpp"
#include "tools/levelkit/level_lists.hpp"

namespace game::levelkit {

/// plain: one board of squares or hexagons. trisquare (the triangle-and-square kind): one board
/// on one of the two grids whose cells have few neighbours, triangles or squares, never
/// hexagons; in the set, triangle and square boards take turns. bomb: a plain board with a few
/// bombs on cells the deduction proves off. hard: a plain board with a move limit.
/// multi: a container of 2-3 part boards played one after the other. unlock: a container whose
/// parts lie side by side (one above the other when side by side they would frame too small for
/// a finger) and open one by one. stack: a hexagon board covered by stack-piece
/// trails. daily: a somewhat larger board with a time limit of 2-6 minutes.
enum class LevelKind { Plain, TriangleSquare, Bomb, Hard, Multi, Unlockable, Stack, Daily };

std::optional<LevelKind> ParseLevelKind(std::string_view word);
std::string_view LevelKindWord(LevelKind kind);

struct KindRequest {
  LevelKind kind = LevelKind::Plain;
  std::string name;
  int style = 4;            // part 0's style for containers; stack boards are always hexagons
  int cells = 40;           // about this many cells per board
  float difficulty = 0.5f;  // 0 easiest .. 1 hardest
  int parts = 2;            // containers
  int spareSwitches = 2;    // hard levels: switches allowed beyond the solution
  int levelNumber = 1;
};

/// The files of one level: the level itself first, then a container's parts in part order.
/// A board whose cells would frame under kSmallestCellPx on a phone is made smaller until they
/// do not (fewer cells; the same kind, style and difficulty).
/// Every tap board is checked to have one solution that deduction reaches, every stack board to
/// be coverable; a failed check throws std::runtime_error.
std::vector<LevelType> GenerateKind(const KindRequest& request, std::uint64_t seed);

struct LevelSet {
  std::vector<LevelType> files;
  LevelLists lists;
  std::vector<std::string> summary;  // one line per listed level: name, kind, size, difficulty
};

/// The shipped set. Each level draws from its own generator, seeded from `seed` and its name, so
/// a change to one level leaves the others as they were.
LevelSet GenerateLevelSet(std::uint64_t seed);

/// Time limit of a daily level of `cells` cells, whole minutes 2-6.
float DailyMinutes(int cells);

}  // namespace game::levelkit
