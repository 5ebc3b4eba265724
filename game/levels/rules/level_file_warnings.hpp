// The faults of a board file that the game still plays, found the same way by the game (which logs
// them as warnings) and levelkit validate (which reports them).
#pragma once

#include <string>
#include <vector>

namespace game {

struct LevelType;

/// Positions: a board may sit anywhere, but its cells must keep the layout PlaceCell gives their
/// names. Every pair of cells that are neighbours by name, or that sit closer than kNearbyShare
/// times NeighbourDistance(style) in the file, must lie at PlaceCell's offset of their names from
/// each other, give or take kPlacementTolerance times NeighbourDistance. So a cell moved next to
/// cells it does not neighbour by name, or away from its neighbours, is caught, while cells that
/// merely touch at a corner (triangles tip to tip) pass because their names put them there.
inline constexpr float kNearbyShare = 1.2f;
inline constexpr float kPlacementTolerance = 0.15f;
/// Misplaced cells past this many are summed up in one more line.
inline constexpr int kMaxPositionReports = 10;

struct LevelFileWarning {
  bool error = false;  // levelkit validate rejects the file; the game plays it anyway
  std::string member;  // `BlockName[3]`
  std::string message;
  friend bool operator==(const LevelFileWarning&, const LevelFileWarning&) = default;
};

/// For a board (a file that is not a container): a style other than 3, 4 or 6, two cells of one
/// name, cells that sit where their names do not put them (overlapping cells among them). Linear in
/// the cells but for cells piled on one spot.
std::vector<LevelFileWarning> LevelFileWarnings(const LevelType& level);

}  // namespace game
