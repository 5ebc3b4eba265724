// Cutting hexagon boards into trails for stack levels.
#include "tools/levelkit/stack_level_generator.hpp"

#include <algorithm>
#include <stdexcept>

#include "tools/levelkit/board_cells.hpp"
#include "tools/levelkit/level_palette.hpp"
#include "tools/levelkit/stack_cover.hpp"

namespace game::levelkit {
namespace {

// Builds a stack level backwards from its solution. GenerateStackLevel makes the outline once and
// then, per attempt, punches holes that keep the board connected, lets CutTrails split the other
// cells into trails, and puts one piece on the first cell of each trail. The record is then read
// back and solved by FindStackCover, and only a Covered verdict lets it be returned. Trails, holes
// and record entries share the cell indexes of Board.
constexpr int kStyle = 6;

struct Board {
  std::vector<GridPos> cells;
  std::vector<std::vector<int>> adjacent;
};

Board MakeBoard(const std::vector<GridPos>& cells) {
  Board b{cells, std::vector<std::vector<int>>(cells.size())};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const auto ns = Neighbours(kStyle, cells[i]);
    for (std::size_t j = 0; j < cells.size(); ++j) {
      if (std::find(ns.begin(), ns.end(), cells[j]) != ns.end()) b.adjacent[i].push_back(static_cast<int>(j));
    }
  }
  return b;
}

// Flood fill from the first usable cell, then a comparison of the cells reached with the cells
// usable. An empty selection counts as not connected, so the last drawable cell cannot become a
// hole.
bool Connected(const Board& b, const std::vector<char>& usable) {
  const auto first = std::find(usable.begin(), usable.end(), 1);
  if (first == usable.end()) return false;
  std::vector<char> seen(usable.size(), 0);
  std::vector<int> stack{static_cast<int>(first - usable.begin())};
  seen[static_cast<std::size_t>(stack.front())] = 1;
  std::size_t reached = 1;
  while (!stack.empty()) {
    const int c = stack.back();
    stack.pop_back();
    for (const int n : b.adjacent[static_cast<std::size_t>(c)]) {
      if (usable[static_cast<std::size_t>(n)] && !seen[static_cast<std::size_t>(n)]) {
        seen[static_cast<std::size_t>(n)] = 1;
        ++reached;
        stack.push_back(n);
      }
    }
  }
  return reached == static_cast<std::size_t>(std::count(usable.begin(), usable.end(), 1));
}

int FreeDegree(const Board& b, const std::vector<char>& free, int c) {
  int d = 0;
  // `free` holds only 0 and 1, so adding the entries counts the free neighbours.
  for (const int n : b.adjacent[static_cast<std::size_t>(c)]) d += free[static_cast<std::size_t>(n)];
  return d;
}

/// The free cell with the fewest free neighbours among `options`, a random one of them on a tie.
int Tightest(const Board& b, const std::vector<char>& free, const std::vector<int>& options, engine::Random& rng) {
  // Starts above any hexagon degree, so the first option sets the minimum. `options` must not be
  // empty, or there is nothing in `tied` to pick from.
  int bestDegree = 99;
  std::vector<int> tied;
  for (const int c : options) {
    const int d = FreeDegree(b, free, c);
    if (d < bestDegree) {
      bestDegree = d;
      tied.clear();
    }
    if (d == bestDegree) tied.push_back(c);
  }
  return tied.at(static_cast<std::size_t>(rng.Range(0, static_cast<int>(tied.size()))));
}

/// Walks trails from the tightest free cells; none shorter than minTrail.
std::vector<std::vector<int>> CutTrails(const Board& b, const std::vector<char>& drawable, const StackLevelPlan& plan,
                                        engine::Random& rng) {
  std::vector<char> free = drawable;
  std::vector<std::vector<int>> trails;
  for (;;) {
    std::vector<int> open;
    for (std::size_t c = 0; c < free.size(); ++c) {
      if (free[c]) open.push_back(static_cast<int>(c));
    }
    if (open.empty()) break;
    std::vector<int> trail{Tightest(b, free, open, rng)};
    free[static_cast<std::size_t>(trail.back())] = 0;
    // The upper bound of Range is exclusive: limits 2 and 6 call Range(2, 7) and give 2 to 6
    // cells. The walk ends earlier when its last cell has no free neighbour.
    const int length = rng.Range(plan.minTrail, plan.maxTrail + 1);
    while (static_cast<int>(trail.size()) < length) {
      std::vector<int> next;
      for (const int n : b.adjacent[static_cast<std::size_t>(trail.back())]) {
        if (free[static_cast<std::size_t>(n)]) next.push_back(n);
      }
      if (next.empty()) break;
      trail.push_back(Tightest(b, free, next, rng));
      free[static_cast<std::size_t>(trail.back())] = 0;
    }
    trails.push_back(std::move(trail));
  }
  // A short trail joins a neighbouring trail at one of its ends when it fits.
  for (std::size_t i = 0; i < trails.size(); ++i) {
    if (static_cast<int>(trails[i].size()) >= plan.minTrail) continue;
    for (std::size_t j = 0; j < trails.size() && static_cast<int>(trails[i].size()) < plan.minTrail; ++j) {
      if (i == j || trails[j].empty() || trails[i].empty()) continue;
      // A join may go one cell past maxTrail: with 6, trails of 1 and 6 cells still join to 7.
      if (static_cast<int>(trails[i].size() + trails[j].size()) > plan.maxTrail + 1) continue;
      auto touches = [&](int a, int c) {
        const auto& ns = b.adjacent[static_cast<std::size_t>(a)];
        return std::find(ns.begin(), ns.end(), c) != ns.end();
      };
      auto& t = trails[i];
      auto& u = trails[j];
      // Whichever ends meet, the result lands in `u` and slot `i` is the one emptied, so the other
      // trails keep their indexes. Example: u = A B and t = C D, with only A and C adjacent across
      // the two, take the last case and give D C A B.
      if (touches(u.back(), t.front())) {
        u.insert(u.end(), t.begin(), t.end());
      } else if (touches(u.back(), t.back())) {
        u.insert(u.end(), t.rbegin(), t.rend());
      } else if (touches(u.front(), t.back())) {
        t.insert(t.end(), u.begin(), u.end());
        u.swap(t);
      } else if (touches(u.front(), t.front())) {
        std::reverse(t.begin(), t.end());
        t.insert(t.end(), u.begin(), u.end());
        u.swap(t);
      } else {
        continue;
      }
      t.clear();
    }
  }
  trails.erase(std::remove_if(trails.begin(), trails.end(), [](const auto& t) { return t.empty(); }), trails.end());
  for (auto& t : trails) {
    // One trail still too short rejects the whole cut; the empty result sends the caller to its
    // next attempt.
    if (static_cast<int>(t.size()) < plan.minTrail) return {};
    // About half the trails are flipped, so a piece does not always stand at the tight end where
    // the walk began.
    if (rng.Range(0, 2) == 1) std::reverse(t.begin(), t.end());
  }
  return trails;
}

}  // namespace

LevelType GenerateStackLevel(const StackLevelPlan& plan, engine::Random& rng) {
  const Board board = MakeBoard(MakeShape(kStyle, plan.shape, rng));
  const int n = static_cast<int>(board.cells.size());
  for (int attempt = 0; attempt < plan.attempts; ++attempt) {
    std::vector<char> drawable(static_cast<std::size_t>(n), 1);
    // Tries that hit an existing hole or would split the board count towards the 50, so a level
    // may get fewer holes than planned.
    for (int h = 0, tries = 0; h < plan.holes && tries < 50; ++tries) {
      const int c = rng.Range(0, n);
      if (!drawable[static_cast<std::size_t>(c)]) continue;
      drawable[static_cast<std::size_t>(c)] = 0;
      if (Connected(board, drawable)) {
        ++h;
      } else {
        drawable[static_cast<std::size_t>(c)] = 1;
      }
    }
    const auto trails = CutTrails(board, drawable, plan, rng);
    if (trails.empty()) continue;
    std::vector<DraftCell> draft;
    for (int c = 0; c < n; ++c) {
      const bool on = drawable[static_cast<std::size_t>(c)];
      draft.push_back({board.cells[static_cast<std::size_t>(c)], on ? 1 : 2, on ? 1 : 0});
    }
    LevelType level = MakeBoardRecord(plan.name, plan.levelNumber, kStyle, draft, plan.centre, rng);
    level.BonusLevel = 1;
    const auto colours = PieceColours(static_cast<int>(trails.size()), rng);
    for (std::size_t t = 0; t < trails.size(); ++t) {
      // Trail indexes are used directly on the Block lists, so the record must keep the order of
      // `draft`.
      const auto start = static_cast<std::size_t>(trails[t].front());
      level.StackObjectPosX.push_back(level.BlockX.at(start));
      level.StackObjectPosY.push_back(level.BlockY.at(start));
      level.StackObjectPosZ.push_back(level.BlockZ.at(start));
      level.StackObjectStackAmount.push_back(static_cast<int>(trails[t].size()));
      level.StackObjectColorR.push_back(FileChannel(colours[t].r));
      level.StackObjectColorG.push_back(FileChannel(colours[t].g));
      level.StackObjectColorB.push_back(FileChannel(colours[t].b));
    }
    const BoardCells cells(level);
    // Each amount equals its trail's length, so the pieces together have exactly as many steps as
    // there are cells beyond the starts, and no unit may go unused. An Unknown verdict rejects the
    // attempt as well.
    if (FindStackCover(cells, PlaceStackPieces(level, cells)).verdict == CoverVerdict::Covered) return level;
  }
  throw std::runtime_error(plan.name + ": no attempt cut the board into trails");
}

}  // namespace game::levelkit
