// Where the climb's rows stand in its column, from their ranks alone.
#pragma once

#include <vector>

namespace game {

/// Slots in pitches from the column's top: 0 is the first row the panel shows; a negative slot
/// stands above it, out of sight, where new rivals come in.
struct ClimbColumn {
  std::vector<int> rivals;  // in the order of the ranks given
  int player = 0;
};

/// The rows stand one by one in rank order, the player's row just above the rivals ranked below
/// `standing`; a rival ranked `standing` is the one passing beneath it and shares its slot.
/// The player keeps `playerSlot` while rows above can still scroll in (`scrolling`); once rank 1
/// is in the column, once nothing scrolls, or with no rival above, the rows head the panel rather
/// than leave blank rows above them.
ClimbColumn PlaceClimbRows(const std::vector<int>& rivalRanks, int standing, int playerSlot, bool scrolling);

}  // namespace game
