// Single-clue and pair rules, run until the board is settled or they stall.
#include "tools/levelkit/deduction.hpp"

#include <algorithm>

#include "tools/levelkit/clue_state.hpp"

namespace game::levelkit {
namespace {

/// Clue pairs that share at least one unknown, each pair once.
std::vector<std::pair<int, int>> SharingPairs(const TapBoard& board) {
  std::vector<std::pair<int, int>> pairs;
  // Holds the last `a` that was paired with each clue, so the list needs no clearing between
  // rounds.
  std::vector<int> seen(board.varsOfClue.size(), -1);
  for (int a = 0; a < board.ClueCount(); ++a) {
    for (const int v : board.varsOfClue[static_cast<std::size_t>(a)]) {
      for (const int b : board.cluesOfVar[static_cast<std::size_t>(v)]) {
        // Taking only b > a yields each pair in one order and skips the clue itself; the `seen`
        // test drops repeats when two clues share several unknowns.
        if (b <= a || seen[static_cast<std::size_t>(b)] == a) continue;
        seen[static_cast<std::size_t>(b)] = a;
        pairs.emplace_back(a, b);
      }
    }
  }
  return pairs;
}

class PairRule {
 public:
  explicit PairRule(ClueState& state) : state_(state), inB_(state.board().cellOfVar.size(), 0) {}

  bool Contradiction() const { return impossible_ || state_.Contradiction(); }

  /// Applies the first pair that settles anything; returns how many unknowns it settled.
  int Step(const std::vector<std::pair<int, int>>& pairs) {
    for (const auto& [a, b] : pairs) {
      // A clue with no open neighbours has nothing left to share.
      if (state_.Open(a) == 0 || state_.Open(b) == 0) continue;
      const int settled = Apply(a, b);
      // Stopping at the first useful pair lets Deduce go back to the single-clue rules before
      // another pair is tried.
      if (settled > 0 || Contradiction()) return settled;
    }
    return 0;
  }

 private:
  int Apply(int a, int b) {
    const TapBoard& board = state_.board();
    // A new epoch makes old marks in inB_ stale without clearing them. It is raised before use, so
    // the initial zeros never match.
    ++epoch_;
    for (const int v : board.varsOfClue[static_cast<std::size_t>(b)]) {
      if (state_.Value(v) < 0) inB_[static_cast<std::size_t>(v)] = epoch_;
    }
    std::vector<int> onlyA, shared, onlyB;
    for (const int v : board.varsOfClue[static_cast<std::size_t>(a)]) {
      if (state_.Value(v) >= 0) continue;
      if (inB_[static_cast<std::size_t>(v)] == epoch_) {
        shared.push_back(v);
      } else {
        onlyA.push_back(v);
      }
    }
    if (shared.empty()) return 0;
    for (const int v : board.varsOfClue[static_cast<std::size_t>(b)]) {
      if (state_.Value(v) < 0 && std::find(shared.begin(), shared.end(), v) == shared.end()) onlyB.push_back(v);
    }
    const int needA = state_.Need(a), needB = state_.Need(b);
    const int sizeA = static_cast<int>(onlyA.size()), sizeB = static_cast<int>(onlyB.size());
    const int sizeS = static_cast<int>(shared.size());
    // Bounds on how many shared cells are on, from each clue's own need.
    const int lo = std::max({0, needA - sizeA, needB - sizeB});
    // The shared cells cannot hold more than either clue still needs. Say A needs 2 with one cell
    // of its own, B needs 1 with none, and they share two: lo = max(0, 1, 1) = 1 and hi = min(2,
    // 2, 1) = 1, so A's own cell must be on.
    const int hi = std::min({sizeS, needA, needB});
    int settled = 0;
    auto fill = [&](const std::vector<int>& cells, int value) {
      for (const int v : cells) {
        if (state_.Value(v) < 0) {
          state_.Set(v, value);
          ++settled;
        }
      }
    };
    // If A needs 3 with one own cell, at least 2 shared cells are on; a B that needs 1 allows only
    // 1.
    if (lo > hi) {
      impossible_ = true;  // no count of shared cells meets both clues
      return 0;
    }
    auto settleSide = [&](const std::vector<int>& side, int need, int size) {
      if (size == 0) return;
      // The side takes between need - hi and need - lo. If the most it can take is 0 it is all
      // off; if the least equals its size it is all on.
      if (need - lo == 0)
        fill(side, 0);
      else if (need - hi == size)
        fill(side, 1);
    };
    settleSide(onlyA, needA, sizeA);
    settleSide(onlyB, needB, sizeB);
    // Knowing the exact count is not enough to settle shared cells, since it does not say which
    // are on; only none or all of them does.
    if (hi == 0)
      fill(shared, 0);
    else if (lo == sizeS)
      fill(shared, 1);
    return settled;
  }

  ClueState& state_;
  std::vector<unsigned> inB_;
  unsigned epoch_ = 0;
  bool impossible_ = false;
};

}  // namespace

Deduction Deduce(const TapBoard& board, int maxLevel) {
  Deduction result;
  ClueState state(board);
  const auto pairs = maxLevel >= 2 ? SharingPairs(board) : std::vector<std::pair<int, int>>{};
  PairRule pairRule(state);
  bool ok = state.Propagate();
  // A board where the single-clue rules settle nothing keeps level 0 at this point.
  if (ok && state.OpenCount() < board.VarCount()) result.level = 1;
  while (ok && state.OpenCount() > 0 && maxLevel >= 2) {
    const int settled = pairRule.Step(pairs);
    // Tested before the stall below, because an impossible pair also reports 0 settled.
    if (pairRule.Contradiction()) {
      ok = false;
      break;
    }
    if (settled == 0) break;
    ++result.pairSteps;
    result.settledByPairs += settled;
    result.level = 2;
    // Feeds what the pair settled back into the single-clue rules, which may now go on alone.
    ok = state.Propagate();
  }
  result.contradiction = !ok;
  result.complete = ok && state.OpenCount() == 0;
  // Overrides the level reached so far, for a stall as well as for a contradiction.
  if (!result.complete) result.level = 3;
  result.values.resize(board.cellOfVar.size());
  // Copied for unfinished boards too, where unknowns still open read -1.
  for (int v = 0; v < board.VarCount(); ++v) result.values[static_cast<std::size_t>(v)] = state.Value(v);
  return result;
}

}  // namespace game::levelkit
