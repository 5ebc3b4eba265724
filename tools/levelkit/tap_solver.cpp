// Counting solutions and minimising switches by propagation, branching and splitting.
#include "tools/levelkit/tap_solver.hpp"

#include <algorithm>
#include <limits>
#include <vector>

#include "tools/levelkit/clue_state.hpp"

namespace game::levelkit {
namespace {

// Counts the solutions of a board, or finds the fewest unknowns on in one, with the same
// depth-first search. After a first propagation the open unknowns are split into groups; one
// unknown of a group is given a value, propagated, and what is left of the group is split again.
// Groups share no open clue, so their counts multiply and their minima add. The whole recursion
// works on one state, so each Mark needs its Undo before the next value. Once the node budget is
// spent, further groups return at once.
constexpr int kNoSolution = std::numeric_limits<int>::max();

/// The open unknowns of a set, split into groups that no open clue joins.
class Splitter {
 public:
  explicit Splitter(const ClueState& state) : state_(state), stamp_(state.board().cellOfVar.size(), 0) {}

  std::vector<std::vector<int>> Split(const std::vector<int>& vars) {
    // A new epoch makes the old stamps stale without clearing the vector. Split may run again
    // while a caller still walks its groups, as those are returned by value.
    ++epoch_;
    std::vector<std::vector<int>> groups;
    const TapBoard& board = state_.board();
    for (const int start : vars) {
      if (state_.Value(start) >= 0 || stamp_[static_cast<std::size_t>(start)] == epoch_) continue;
      std::vector<int> group{start};
      stamp_[static_cast<std::size_t>(start)] = epoch_;
      // The group grows while it is walked, so it is read by index: push_back may invalidate
      // iterators.
      for (std::size_t i = 0; i < group.size(); ++i) {
        for (const int c : board.cluesOfVar[static_cast<std::size_t>(group[i])]) {
          if (state_.Open(c) == 0) continue;
          for (const int u : board.varsOfClue[static_cast<std::size_t>(c)]) {
            auto& s = stamp_[static_cast<std::size_t>(u)];
            if (state_.Value(u) < 0 && s != epoch_) {
              s = epoch_;
              group.push_back(u);
            }
          }
        }
      }
      groups.push_back(std::move(group));
    }
    return groups;
  }

  /// The unknown of `group` in the most open clues: settling it tells the most.
  int BranchVar(const std::vector<int>& group) const {
    int best = group.front(), bestScore = -1;
    for (const int v : group) {
      int score = 0;
      for (const int c : state_.board().cluesOfVar[static_cast<std::size_t>(v)]) score += state_.Open(c) > 0 ? 1 : 0;
      if (score > bestScore) {
        best = v;
        bestScore = score;
      }
    }
    return best;
  }

 private:
  const ClueState& state_;
  std::vector<unsigned> stamp_;
  unsigned epoch_ = 0;
};

std::uint64_t SaturatingProduct(std::uint64_t a, std::uint64_t b, std::uint64_t cap) {
  if (a == 0 || b == 0) return 0;
  // Divides because a * b could wrap around: with cap 10, a = 4 and b = 3, 10 / 3 is 3, below 4,
  // so the cap is returned.
  if (a > cap / b) return cap;
  return std::min(cap, a * b);
}

class Counter {
 public:
  Counter(const TapBoard& board, std::uint64_t budget) : state_(board), splitter_(state_), budget_(budget) {}

  SolutionCount Run(std::uint64_t limit) {
    SolutionCount result;
    if (state_.Propagate()) result.count = CountSet(AllOpen(), limit);
    result.reachedLimit = result.count >= limit;
    result.gaveUp = gaveUp_;
    return result;
  }

 private:
  std::vector<int> AllOpen() const {
    std::vector<int> open;
    for (int v = 0; v < state_.board().VarCount(); ++v) {
      if (state_.Value(v) < 0) open.push_back(v);
    }
    return open;
  }

  std::uint64_t CountSet(const std::vector<int>& vars, std::uint64_t cap) {
    // With no open unknown left, the empty product 1 stands for the one settled assignment.
    std::uint64_t total = 1;
    for (const auto& group : splitter_.Split(vars)) {
      // Once the cap is reached the other groups only need to be satisfiable.
      const std::uint64_t groupCount = CountGroup(group, total >= cap ? 1 : cap);
      if (groupCount == 0) return 0;
      total = SaturatingProduct(total, groupCount, cap);
    }
    return total;
  }

  std::uint64_t CountGroup(const std::vector<int>& group, std::uint64_t cap) {
    if (gaveUp_ || ++nodes_ > budget_) {
      gaveUp_ = true;
      return 1;  // a lower bound: the caller already knows the board is satisfiable this far
    }
    const int v = splitter_.BranchVar(group);
    std::uint64_t total = 0;
    for (const int value : {1, 0}) {
      const std::size_t mark = state_.Mark();
      // The second value only looks for what is still missing: with cap 5 and 3 found, it counts
      // up to 2.
      if (state_.Set(v, value) && state_.Propagate()) total += CountSet(group, cap - total);
      state_.Undo(mark);
      if (total >= cap) break;
    }
    return std::min(total, cap);
  }

  // Must be declared before the splitter, whose constructor already reads the board through it.
  ClueState state_;
  Splitter splitter_;
  std::uint64_t budget_, nodes_ = 0;
  bool gaveUp_ = false;
};

class Minimiser {
 public:
  Minimiser(const TapBoard& board, std::uint64_t budget) : state_(board), splitter_(state_), budget_(budget) {}

  MinimumSwitches Run() {
    MinimumSwitches result;
    if (!state_.Propagate()) return result;
    // Unknowns turned on by the first propagation lie before any mark, so no branch counts them;
    // they are added at the end.
    int fixedOn = 0;
    std::vector<int> open;
    for (int v = 0; v < state_.board().VarCount(); ++v) {
      if (state_.Value(v) == 1) ++fixedOn;
      if (state_.Value(v) < 0) open.push_back(v);
    }
    const int rest = MinSet(open);
    result.gaveUp = gaveUp_;
    if (!gaveUp_ && rest != kNoSolution) result.switches = fixedOn + rest;
    return result;
  }

 private:
  int MinSet(const std::vector<int>& vars) {
    int sum = 0;
    for (const auto& group : splitter_.Split(vars)) {
      const int best = MinGroup(group);
      if (best == kNoSolution) return kNoSolution;
      sum += best;
    }
    return sum;
  }

  int MinGroup(const std::vector<int>& group) {
    if (gaveUp_ || ++nodes_ > budget_) {
      gaveUp_ = true;
      // Only a placeholder: Run drops the sum once gaveUp_ is set.
      return 0;
    }
    const int v = splitter_.BranchVar(group);
    int best = kNoSolution;
    // Both values are tried, since off can cost more: it may force two others on (2) where on
    // alone would do (1).
    for (const int value : {0, 1}) {
      const std::size_t mark = state_.Mark();
      if (state_.Set(v, value) && state_.Propagate()) {
        int on = 0;
        const auto& trail = state_.Trail();
        // Counts the branch unknown and those propagation turned on with it. This has to happen
        // before Undo takes them back.
        for (std::size_t i = mark; i < trail.size(); ++i) on += state_.Value(trail[i]);
        const int rest = MinSet(group);
        if (rest != kNoSolution) best = std::min(best, on + rest);
      }
      state_.Undo(mark);
    }
    return best;
  }

  ClueState state_;
  Splitter splitter_;
  std::uint64_t budget_, nodes_ = 0;
  bool gaveUp_ = false;
};

}  // namespace

SolutionCount CountSolutions(const TapBoard& board, std::uint64_t limit, std::uint64_t nodeBudget) {
  // A limit of 0 becomes 1, so the caps passed down stay at least 1.
  return Counter(board, nodeBudget).Run(std::max<std::uint64_t>(limit, 1));
}

MinimumSwitches FindMinimumSwitches(const TapBoard& board, std::uint64_t nodeBudget) {
  return Minimiser(board, nodeBudget).Run();
}

}  // namespace game::levelkit
