// Exact search for stack-piece trails that cover a board.
#include "tools/levelkit/stack_cover.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <stdexcept>

#include "game/board/rules/cell_names.hpp"

namespace game::levelkit {
namespace {

// Decides by depth-first search with undo whether the pieces can walk trails that together take
// every drawable cell. Run turns away hopeless boards, then Solve and Extend call each other:
// Extend grows one trail cell by cell, and where it ends the trail, Solve starts the next piece.
// They share owner_, remaining_, slack_ and trails_, and a step that fails puts them back. Two
// checks cut branches early, one around each step and one over whole regions between pieces.
// PlaceStackPieces supplies the start cells that the search takes as given.
constexpr int kHexStyle = 6;  // stack steps use the hexagon neighbourhood on every board
// Both lie below zero, so a value of 0 or more in owner_ is the index of the piece whose trail
// took the cell. A blocked cell is never stepped onto, though a piece may start on one.
constexpr int kFree = -1, kBlocked = -2;

// Holds references to the caller's cells and pieces, so both must outlive it. Run works once per
// object, since remaining_ and nodes_ count up from zero and are not reset.
class CoverSearch {
 public:
  CoverSearch(const BoardCells& cells, const std::vector<StackPiece>& pieces, std::uint64_t budget)
      : cells_(cells), pieces_(pieces), budget_(budget), owner_(cells.cells().size(), kBlocked) {
    const auto& list = cells.cells();
    neighbours_.resize(list.size());
    for (std::size_t c = 0; c < list.size(); ++c) {
      if (list[c].Plain() && cells.OwnsGridEntry(static_cast<int>(c))) owner_[c] = kFree;
      // Lists are built for every cell, since a piece may start on one that is not drawable and
      // still needs its ways out.
      for (const int n : cells.NeighbourCellsAs(kHexStyle, static_cast<int>(c))) {
        if (list.at(static_cast<std::size_t>(n)).Plain()) neighbours_[c].push_back(n);
      }
    }
  }

  StackCover Run() {
    StackCover result;
    if (const std::string why = Precheck(); !why.empty()) {
      result.verdict = CoverVerdict::Impossible;
      result.reason = why;
      return result;
    }
    trails_.assign(pieces_.size(), {});
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
      const int start = pieces_[i].cell;
      trails_[i].push_back(start);
      // A start that is not drawable stays blocked: it heads its trail but does not reduce the
      // cells left to cover.
      if (owner_[static_cast<std::size_t>(start)] == kFree) {
        owner_[static_cast<std::size_t>(start)] = static_cast<int>(i);
        --remaining_;
      }
    }
    // A piece's start cell takes one of its units, drawable or not.
    long long units = 0;
    for (const auto& p : pieces_) units += p.amount - 1;
    // The number of steps that may go unused in total. Pieces of 4 and 3 units have 3 + 2 = 5
    // steps; with 4 cells left to cover, the slack is 1.
    slack_ = units - remaining_;
    if (slack_ < 0) {
      result.verdict = CoverVerdict::Impossible;
      result.reason = "the pieces can step onto " + std::to_string(units) + " cells beyond their start cells, " +
                      std::to_string(remaining_) + " drawable cells are left to cover";
      return result;
    }
    if (Solve(0)) {
      result.verdict = CoverVerdict::Covered;
      // Extend returns from a success without undoing its steps, so trails_ still holds the whole
      // solution.
      result.trails = trails_;
    } else if (gaveUp_) {
      // The verdict keeps its default, Unknown, because a search cut short proves nothing either
      // way.
      result.reason = "search gave up after " + std::to_string(budget_) + " steps";
    } else {
      result.verdict = CoverVerdict::Impossible;
      result.reason = "no set of trails covers every drawable cell";
    }
    return result;
  }

 private:
  // Returns the first reason that rules out a cover, or an empty string. It also counts the
  // drawable cells into remaining_, and it must run before the start cells are used as indices,
  // since it rejects negative ones.
  std::string Precheck() {
    const auto& list = cells_.cells();
    for (std::size_t c = 0; c < list.size(); ++c) {
      const BoardCell& cell = list[c];
      const std::string name = CellName(cell.pos);
      if (cell.Bomb()) return "bomb " + name + " must be on to win, and stepping onto it sets it off";
      if (cell.Plain() && !cells_.OwnsGridEntry(static_cast<int>(c))) {
        return "drawable cell " + name + " is shadowed by a later cell of the same name and can never be entered";
      }
      if (cell.Clue()) {
        int drawable = 0, marked = 0;
        // A full cover turns on every drawable neighbour, so with 3 marked out of 4 the clue would
        // end up with 4 against its 3.
        for (const int n : cells_.NeighbourCells(static_cast<int>(c))) {
          const BoardCell& other = list.at(static_cast<std::size_t>(n));
          drawable += other.Plain() ? 1 : 0;
          marked += other.Plain() && other.marked ? 1 : 0;
        }
        if (drawable != marked) {
          return "clue " + name + " shows " + std::to_string(marked) + " but all " + std::to_string(drawable) +
                 " drawable neighbours end on";
        }
      }
      // Shadowed cells have returned above, so the total equals the number of kFree cells before
      // any start is taken.
      if (cell.Plain()) ++remaining_;
    }
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
      if (pieces_[i].cell < 0) return "piece " + std::to_string(i + 1) + " stands on no cell";
      if (pieces_[i].amount < 1) return "piece " + std::to_string(i + 1) + " carries no units";
      for (std::size_t j = 0; j < i; ++j) {
        if (pieces_[j].cell == pieces_[i].cell) {
          return "pieces " + std::to_string(j + 1) + " and " + std::to_string(i + 1) +
                 " start on the same cell, which the second one switches off again";
        }
      }
    }
    return {};
  }

  int FreeDegree(int c) const {
    int d = 0;
    for (const int n : neighbours_[static_cast<std::size_t>(c)])
      d += owner_[static_cast<std::size_t>(n)] == kFree ? 1 : 0;
    return d;
  }

  /// Whether a later piece (index > `active`) that can still move starts next to `c`.
  bool NextToWaitingStart(int c, int active) const {
    for (std::size_t j = static_cast<std::size_t>(active) + 1; j < pieces_.size(); ++j) {
      if (pieces_[j].amount < 2) continue;
      // Looks outward from the start: one that is not drawable is missing from the list of `c`,
      // and a look from `c` would overlook it.
      const auto& ns = neighbours_[static_cast<std::size_t>(pieces_[j].cell)];
      if (std::find(ns.begin(), ns.end(), c) != ns.end()) return true;
    }
    return false;
  }

  /// A free cell must keep some way in: a free neighbour, the head of the active trail, or a
  /// waiting piece next to it.
  bool Reachable(int c, int active, int head, bool headCanMove) const {
    for (const int n : neighbours_[static_cast<std::size_t>(c)]) {
      if (owner_[static_cast<std::size_t>(n)] == kFree) return true;
      if (n == head && headCanMove) return true;
    }
    return NextToWaitingStart(c, active);
  }

  // A step from `previous` to `head` can cut off only cells around these two, as one stops being
  // the head and the other stops being free. Testing their free neighbours is enough and far
  // cheaper than a flood fill.
  bool LocalCheck(int active, int previous, int head, bool headCanMove) const {
    for (const int around : {previous, head}) {
      for (const int n : neighbours_[static_cast<std::size_t>(around)]) {
        if (owner_[static_cast<std::size_t>(n)] == kFree && !Reachable(n, active, head, headCanMove)) return false;
      }
    }
    return true;
  }

  /// Every region of free cells needs waiting pieces next to it that carry enough units.
  bool RegionCheck(int next) {
    std::vector<char> seen(owner_.size(), 0);
    for (std::size_t c = 0; c < owner_.size(); ++c) {
      if (owner_[c] != kFree || seen[c]) continue;
      std::vector<int> region{static_cast<int>(c)};
      seen[c] = 1;
      // `region` grows while it is walked, so it is both the queue and the result; the index stays
      // valid when the vector reallocates.
      for (std::size_t k = 0; k < region.size(); ++k) {
        for (const int n : neighbours_[static_cast<std::size_t>(region[k])]) {
          if (owner_[static_cast<std::size_t>(n)] == kFree && !seen[static_cast<std::size_t>(n)]) {
            seen[static_cast<std::size_t>(n)] = 1;
            region.push_back(n);
          }
        }
      }
      // A piece touching two regions counts in full for both, so a pass is no proof, but a failure
      // is certain. A region of 5 cells beside pieces of 3 and 3 units gets 2 + 2 = 4 and fails; 3
      // and 4 units give 5 and pass. After the last piece the capacity is 0, so any free cell
      // fails.
      long long capacity = 0;
      for (std::size_t j = static_cast<std::size_t>(next); j < pieces_.size(); ++j) {
        const auto& ns = neighbours_[static_cast<std::size_t>(pieces_[j].cell)];
        const bool touches = std::any_of(region.begin(), region.end(),
                                         [&](int r) { return std::find(ns.begin(), ns.end(), r) != ns.end(); });
        if (touches) capacity += pieces_[j].amount - 1;
      }
      if (capacity < static_cast<long long>(region.size())) return false;
    }
    return true;
  }

  bool Solve(int piece) {
    if (piece == static_cast<int>(pieces_.size())) return remaining_ == 0;
    return Extend(piece, pieces_[static_cast<std::size_t>(piece)].cell, 1);
  }

  // Tries every step from `head` first and ending the trail there last. `length` includes the
  // start cell. A false return leaves the shared state as it was, except for nodes_ and gaveUp_.
  bool Extend(int piece, int head, int length) {
    if (++nodes_ > budget_) {
      gaveUp_ = true;
      return false;
    }
    const auto p = static_cast<std::size_t>(piece);
    const int amount = pieces_[p].amount;
    if (length < amount && remaining_ > 0) {
      std::vector<int> options;
      for (const int n : neighbours_[static_cast<std::size_t>(head)]) {
        if (owner_[static_cast<std::size_t>(n)] == kFree) options.push_back(n);
      }
      // Cells with the fewest ways on first: dead ends are taken while they still can be.
      std::stable_sort(options.begin(), options.end(), [&](int a, int b) { return FreeDegree(a) < FreeDegree(b); });
      for (const int n : options) {
        owner_[static_cast<std::size_t>(n)] = piece;
        --remaining_;
        trails_[p].push_back(n);
        // LocalCheck reads owner_, so the step has to be entered before it is judged.
        if (LocalCheck(piece, head, n, length + 1 < amount) && Extend(piece, n, length + 1)) return true;
        trails_[p].pop_back();
        ++remaining_;
        owner_[static_cast<std::size_t>(n)] = kFree;
        if (gaveUp_) return false;
      }
    }
    // Ending here wastes the rest: 5 units after 3 cells waste 2, which needs a slack of at least
    // 2. With less, the later pieces could not cover what remains.
    const long long unused = amount - length;
    if (unused > slack_) return false;
    slack_ -= unused;
    const bool done = RegionCheck(piece + 1) && Solve(piece + 1);
    slack_ += unused;
    return done;
  }

  const BoardCells& cells_;
  const std::vector<StackPiece>& pieces_;
  // nodes_ counts calls of Extend; the first call beyond budget_ gives up.
  std::uint64_t budget_, nodes_ = 0;
  bool gaveUp_ = false;
  std::vector<int> owner_;
  std::vector<std::vector<int>> neighbours_;  // drawable hexagon neighbours
  std::vector<std::vector<int>> trails_;
  long long remaining_ = 0, slack_ = 0;
};

}  // namespace

std::vector<StackPiece> PlaceStackPieces(const LevelType& level, const BoardCells& part0) {
  const std::size_t count = level.StackObjectPosX.size();
  const std::pair<const char*, std::size_t> lists[] = {{"StackObjectPosY", level.StackObjectPosY.size()},
                                                       {"StackObjectPosZ", level.StackObjectPosZ.size()},
                                                       {"StackObjectStackAmount", level.StackObjectStackAmount.size()},
                                                       {"StackObjectColorR", level.StackObjectColorR.size()},
                                                       {"StackObjectColorG", level.StackObjectColorG.size()},
                                                       {"StackObjectColorB", level.StackObjectColorB.size()}};
  // Longer lists pass and their surplus is ignored. The colour lists are only measured, as a
  // StackPiece holds no colour.
  for (const auto& [member, size] : lists) {
    if (size < count) {
      throw std::runtime_error(std::string(member) + " holds " + std::to_string(size) + " entries, StackObjectPosX " +
                               std::to_string(count));
    }
  }
  std::vector<StackPiece> pieces;
  for (std::size_t j = 0; j < count; ++j) {
    StackPiece piece;
    piece.position = {level.StackObjectPosX.at(j), level.StackObjectPosY.at(j), level.StackObjectPosZ.at(j)};
    piece.amount = level.StackObjectStackAmount.at(j);
    float best = 0;
    const auto& list = part0.cells();
    for (std::size_t c = 0; c < list.size(); ++c) {
      const engine::Vec3 d = list[c].world - piece.position;
      const float squared = glm::dot(d, d);
      // The first cell is taken at any distance, so the initial `best` of 0 does not matter. On an
      // empty board the index stays -1, which Precheck reports.
      if (piece.cell < 0 || squared < best) {
        piece.cell = static_cast<int>(c);
        best = squared;
      }
    }
    piece.distance = std::sqrt(best);
    pieces.push_back(piece);
  }
  return pieces;
}

StackCover FindStackCover(const BoardCells& part0, const std::vector<StackPiece>& pieces, std::uint64_t nodeBudget) {
  return CoverSearch(part0, pieces, nodeBudget).Run();
}

}  // namespace game::levelkit
