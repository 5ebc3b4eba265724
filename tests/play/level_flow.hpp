// Playing levels through to their end in end-to-end tests: waits, visible taps, solutions from level files.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/board/rules/grid_rules.hpp"
#include "game/levels/rules/level_choice.hpp"
#include "game/levels/rules/level_loop_info.hpp"
#include "tests/play/play_harness.hpp"

namespace engine {
class ResourceFolder;
}

namespace play {

/// Runs frames of one fixed step until `done` holds; false once `seconds` of game time passed.
bool WaitFor(PlayHarness& h, const std::function<bool()>& done, double seconds = 20);
/// An active object of that name is in the scene.
bool Showing(PlayHarness& h, const std::string& name);
/// Starts play from the menu as a player would: closes the daily pop-up when it shows over the
/// menu (on the menu level), then presses PlayButton.
void PlayFromMenu(PlayHarness& h);
/// Frames until the scene has been loaded again and its level controller has started.
game::M_Level& WaitForNextLevel(PlayHarness& h, int loadsBefore);
/// A player's tap on the visible part of cell (x, y) of part p: the first screen point near
/// the cell's centre whose ray meets the cell before anything else (a raised clue in front of
/// it, say). False when no point does.
bool TapCell(PlayHarness& h, int part, int x, int y);

/// A player's drag of the stack piece standing on trail[0] along the trail: from the press, the
/// pointer travels toward each next cell on the drag plane, a little per fixed step, until the
/// piece steps there (1.5 units), then turns toward the next; then it lets go. False when the
/// press misses the piece or a step is not taken.
bool DragTrail(PlayHarness& h, const std::vector<game::GridPos>& trail);

/// Taps the solution part by part, as a player would: waiting while the camera moves on to the
/// next part and for each cell to turn face up, and stopping early when the part (or the level)
/// is already solved.
void TapSolution(PlayHarness& h, const std::vector<std::vector<game::GridPos>>& parts, const std::string& name);

/// The cells to switch on, per part, as the level file marks them.
std::vector<std::vector<game::GridPos>> SolutionOf(const engine::ResourceFolder& resources, const std::string& name);

/// A stack level (dragged, not tapped), as its level file says.
bool IsStackLevel(const engine::ResourceFolder& resources, const std::string& name);

/// The shipped configuration (assets/config), read as the game reads it.
game::LevelLists ShippedLists();
game::LevelLoopInfo ShippedLoop();

/// One tap level of the test's own with a single clue satisfied by (6, 5); (7, 5) is a bomb.
TestLevel OneClueLevel(const std::string& name);

/// A bomb level of the test's own, played in the sequence in place of its first bomb file (so it
/// wears the first bomb level's look): the clue (5, 5) needs (6, 5); (4, 5) is a bomb beside it.
/// Sound on, play started.
std::unique_ptr<PlayHarness> FirstBombLevelOfTheSequence();

}  // namespace play
