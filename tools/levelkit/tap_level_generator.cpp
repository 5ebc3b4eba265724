// Drawing, revealing and thinning clues until deduction alone solves the board.
#include "tools/levelkit/tap_level_generator.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

#include "tools/levelkit/tap_board.hpp"

namespace game::levelkit {
namespace {

// Builds a tap level by repeated random trial on one outline. Each attempt edits a Draft, whose
// Board() turns the present roles into a puzzle for the deduction. The order of stages matters:
// DrawRoles puts a clue beside each drawable cell, Reveal adds clues until deduction finishes,
// Thin removes clues while keeping both properties, and MeetsRules judges the outcome. The best
// draft then gets its bombs and becomes the level record. All random choices come from one
// generator, so an added or dropped draw changes everything after it.
constexpr int kDrawable = BlockTypeOf(CellKind::Drawable), kNotDrawable = BlockTypeOf(CellKind::NotDrawable),
              kClue = BlockTypeOf(CellKind::Clue), kBomb = BlockTypeOf(CellKind::Bomb);

bool Chance(engine::Random& rng, float share) { return rng.Range(0, 1000) < static_cast<int>(share * 1000.0f); }

// Roles and marks change during an attempt, while positions and adjacency stay as built. A cell is
// known everywhere by its index in the list passed in.
class Draft {
 public:
  Draft(int style, const std::vector<GridPos>& cells) : style_(style) {
    // Maps a grid position to a cell index, -1 where the outline has no cell. The at() calls throw
    // on a position outside the grid, for neighbours as well as cells.
    std::array<std::array<int, kGridHeight>, kGridWidth> index{};
    for (auto& column : index) column.fill(-1);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      cells_.push_back({cells[i], kDrawable, 0});
      index.at(static_cast<std::size_t>(cells[i].x)).at(static_cast<std::size_t>(cells[i].y)) = static_cast<int>(i);
    }
    adjacent_.resize(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
      for (const GridPos n : Neighbours(style, cells[i])) {
        const int j = index.at(static_cast<std::size_t>(n.x)).at(static_cast<std::size_t>(n.y));
        if (j >= 0) adjacent_[i].push_back(j);
      }
    }
  }

  int Size() const { return static_cast<int>(cells_.size()); }
  DraftCell& Cell(int i) { return cells_.at(static_cast<std::size_t>(i)); }
  const DraftCell& Cell(int i) const { return cells_.at(static_cast<std::size_t>(i)); }
  const std::vector<int>& Adjacent(int i) const { return adjacent_.at(static_cast<std::size_t>(i)); }
  const std::vector<DraftCell>& Cells() const { return cells_; }

  bool NextToClue(int i) const {
    return std::any_of(Adjacent(i).begin(), Adjacent(i).end(), [&](int j) { return Cell(j).type == kClue; });
  }
  int Count(int type) const {
    return static_cast<int>(
        std::count_if(cells_.begin(), cells_.end(), [&](const DraftCell& c) { return c.type == type; }));
  }

  /// The puzzle as BuildTapBoard makes it from the finished record (bombs looking drawable), but
  /// with unknowns numbered by draft cell, built without the detour through a record.
  TapBoard Board() const {
    TapBoard b;
    b.style = style_;
    std::vector<int> varOf(cells_.size(), -1);
    for (int i = 0; i < Size(); ++i) {
      if (Cell(i).type != kDrawable && Cell(i).type != kBomb) continue;
      varOf[static_cast<std::size_t>(i)] = b.VarCount();
      b.cellOfVar.push_back(i);
      b.intended.push_back(Cell(i).type == kDrawable && Cell(i).mark == 1);
    }
    b.cluesOfVar.resize(b.cellOfVar.size());
    for (int i = 0; i < Size(); ++i) {
      if (Cell(i).type != kClue) continue;
      std::vector<int> vars;
      ClueCount count;
      for (const int j : Adjacent(i)) {
        // The number is worked out from the present roles and marks on every call, so an edited
        // cell cannot leave a stale clue behind.
        CountNeighbour(count, CellKindOf(Cell(j).type), Cell(j).mark == 1);
        if (varOf[static_cast<std::size_t>(j)] >= 0) vars.push_back(varOf[static_cast<std::size_t>(j)]);
      }
      if (vars.empty()) continue;
      // ClueCount() is the size of varsOfClue, so it is the new clue's index only until that list
      // grows. The loop must also run before `vars` is moved away.
      for (const int v : vars) b.cluesOfVar[static_cast<std::size_t>(v)].push_back(b.ClueCount());
      b.varsOfClue.push_back(std::move(vars));
      b.clueNumber.push_back(count.number);
      b.cellOfClue.push_back(i);
    }
    for (int v = 0; v < b.VarCount(); ++v) {
      if (b.cluesOfVar[static_cast<std::size_t>(v)].empty()) b.freeVars.push_back(v);
    }
    return b;
  }

  Deduction Deduce(int maxLevel) const { return levelkit::Deduce(Board(), maxLevel); }

 private:
  int style_;
  std::vector<DraftCell> cells_;
  std::vector<std::vector<int>> adjacent_;
};

template <class T>
void Shuffle(std::vector<T>& items, engine::Random& rng) {
  // Swaps each item, from the last down, with one at or below it. Lists of one item or none draw
  // no number.
  for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
    const int j = rng.Range(0, i + 1);
    std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
  }
}

void DrawRoles(Draft& draft, const TapLevelPlan& plan, engine::Random& rng) {
  for (int i = 0; i < draft.Size(); ++i) draft.Cell(i) = {draft.Cell(i).pos, kDrawable, 0};
  std::vector<int> order(static_cast<std::size_t>(draft.Size()));
  for (int i = 0; i < draft.Size(); ++i) order[static_cast<std::size_t>(i)] = i;
  Shuffle(order, rng);
  // Holes take at most a quarter of the board, whatever the plan asks: 30 cells allow 7.
  for (int h = 0; h < plan.holes && h < draft.Size() / 4; ++h)
    draft.Cell(order[static_cast<std::size_t>(h)]).type = kNotDrawable;
  for (int i = 0; i < draft.Size(); ++i) {
    DraftCell& c = draft.Cell(i);
    if (c.type != kDrawable) continue;
    if (Chance(rng, plan.clueShare)) {
      c.type = kClue;
    } else {
      c.mark = Chance(rng, plan.onShare) ? 1 : 0;
    }
  }
  // Every drawable cell next to a clue: else it is free and the board has two solutions.
  for (const int i : order) {
    // One pass is enough: clues are only added here, so a cell that has one beside it keeps it.
    if (draft.Cell(i).type != kDrawable || draft.NextToClue(i)) continue;
    std::vector<int> options;
    for (const int j : draft.Adjacent(i)) {
      if (draft.Cell(j).type == kDrawable) options.push_back(j);
    }
    // Without a clue or a drawable cell beside it, the cell has nothing but holes around it, so it
    // becomes a clue itself.
    const int pick =
        options.empty() ? i : options.at(static_cast<std::size_t>(rng.Range(0, static_cast<int>(options.size()))));
    draft.Cell(pick) = {draft.Cell(pick).pos, kClue, 0};
  }
}

/// Turns open cells into clues until deduction settles every cell.
Deduction Reveal(Draft& draft, int maxLevel, engine::Random& rng) {
  for (;;) {
    Deduction d = draft.Deduce(maxLevel);
    if (d.complete) return d;
    // The draft is unchanged since Deduce built its own board, so this one numbers the unknowns
    // alike and d.values can be read through cellOfVar.
    const TapBoard board = draft.Board();
    std::vector<int> open;
    for (std::size_t v = 0; v < d.values.size(); ++v) {
      if (d.values[v] < 0) open.push_back(board.cellOfVar.at(v));
    }
    const int pick = open.at(static_cast<std::size_t>(rng.Range(0, static_cast<int>(open.size()))));
    // Each round turns one unknown into a clue, so the puzzle keeps shrinking. If the cell was on,
    // it also drops out of the solution and out of the numbers around it.
    draft.Cell(pick) = {draft.Cell(pick).pos, kClue, 0};
  }
}

/// Turns clues back into drawable cells while deduction still settles the board.
void Thin(Draft& draft, const TapLevelPlan& plan, engine::Random& rng) {
  std::vector<int> clues;
  for (int i = 0; i < draft.Size(); ++i) {
    if (draft.Cell(i).type == kClue) clues.push_back(i);
  }
  Shuffle(clues, rng);
  // Cut to a whole number: a floor of 0.5 on 45 cells is 22 clues. A draft already at or below its
  // floor is not thinned.
  const int floor = static_cast<int>(plan.clueFloor * static_cast<float>(draft.Size()));
  int clueCount = static_cast<int>(clues.size());
  for (const int c : clues) {
    if (clueCount <= floor) break;
    const DraftCell before = draft.Cell(c);
    // The role changes before the tests, since NextToClue and Deduce must see the board without
    // this clue.
    draft.Cell(c) = {before.pos, kDrawable, 0};
    // The new cell needs a clue beside it, and no drawable neighbour may lose its last one. This
    // comes first because it spares a deduction when it fails.
    bool covered = draft.NextToClue(c);
    for (const int j : draft.Adjacent(c)) {
      if (draft.Cell(j).type == kDrawable && !draft.NextToClue(j)) covered = false;
    }
    bool thinned = false;
    if (covered) {
      // Either state of the new cell may keep the board solvable; try the likelier one first.
      const int first = Chance(rng, plan.onShare) ? 1 : 0;
      for (const int mark : {first, 1 - first}) {
        // The mark feeds into the clues around the cell, which show one more for 1 than for 0, so
        // the two tries are different puzzles.
        draft.Cell(c).mark = mark;
        if (draft.Deduce(plan.maxLevel).complete) {
          thinned = true;
          break;
        }
      }
    }
    if (thinned) {
      --clueCount;
    } else {
      draft.Cell(c) = before;
    }
  }
}

// Runs before bombs are placed, so every unknown still counts as drawable. The share is compared
// without rounding: half of 15 cells is 7.5, so 7 on cells fail and 8 pass.
bool MeetsRules(const Draft& draft, const TapLevelPlan& plan) {
  if (plan.maxClues > 0 && draft.Count(kClue) > plan.maxClues) return false;
  const int drawable = draft.Count(kDrawable);
  int on = 0;
  for (const auto& c : draft.Cells()) on += c.type == kDrawable && c.mark == 1 ? 1 : 0;
  if (on < plan.minSwitches || static_cast<float>(on) < plan.minOnShare * static_cast<float>(drawable)) return false;
  if (plan.needOffCell) {
    const auto& cells = draft.Cells();
    if (std::none_of(cells.begin(), cells.end(),
                     [](const DraftCell& c) { return c.type == kDrawable && c.mark == 0; })) {
      return false;
    }
  }
  if (plan.needZeroClue) {
    bool found = false;
    for (int i = 0; i < draft.Size() && !found; ++i) {
      if (draft.Cell(i).type != kClue) continue;
      int around = 0, lit = 0;
      for (const int j : draft.Adjacent(i)) {
        around += draft.Cell(j).type == kDrawable ? 1 : 0;
        lit += draft.Cell(j).type == kDrawable && draft.Cell(j).mark == 1 ? 1 : 0;
      }
      found = around >= 2 && lit == 0;
    }
    if (!found) return false;
  }
  return true;
}

/// Off cells next to clues become bombs; no clue is left with bombs as its only live neighbours
/// (the game would hide its number).
void PlaceBombs(Draft& draft, int bombs, engine::Random& rng) {
  std::vector<int> options;
  for (int i = 0; i < draft.Size(); ++i) {
    if (draft.Cell(i).type == kDrawable && draft.Cell(i).mark == 0 && draft.NextToClue(i)) options.push_back(i);
  }
  Shuffle(options, rng);
  int placed = 0;
  for (const int i : options) {
    // The options may run out first, so a level can hold fewer bombs than the plan asks for.
    if (placed == bombs) break;
    // Set before the count, so the totals show each clue as it would stand with this bomb.
    draft.Cell(i).type = kBomb;
    bool hidesNumber = false;
    for (const int clue : draft.Adjacent(i)) {
      if (draft.Cell(clue).type != kClue) continue;
      int live = 0, bomb = 0;
      for (const int j : draft.Adjacent(clue)) {
        const int type = draft.Cell(j).type;
        live += type == kDrawable || type == kBomb || type == kClue ? 1 : 0;
        bomb += type == kBomb ? 1 : 0;
      }
      // If this cell is the clue's only live neighbour, both totals are 1 and the bomb is taken
      // back. One more drawable or clue neighbour makes `live` 2, and the bomb may stay.
      hidesNumber = hidesNumber || bomb == live;
    }
    if (hidesNumber) {
      draft.Cell(i).type = kDrawable;
    } else {
      ++placed;
    }
  }
}

}  // namespace

GeneratedTapLevel GenerateTapLevel(const TapLevelPlan& plan, engine::Random& rng) {
  // Drawn once for all attempts, which therefore differ only in roles and marks.
  const auto shape = MakeShape(plan.style, plan.shape, rng);
  if (shape.empty()) throw std::runtime_error(plan.name + ": the outline holds no cells");
  std::optional<Draft> best;
  Deduction bestDeduction;
  int used = 0;
  for (int attempt = 0; attempt < plan.attempts; ++attempt) {
    used = attempt + 1;
    Draft draft(plan.style, shape);
    DrawRoles(draft, plan, rng);
    Reveal(draft, plan.maxLevel, rng);
    Thin(draft, plan, rng);
    if (!MeetsRules(draft, plan)) continue;
    // Reveal's result dates from before the thinning, so the final draft is deduced again. It is
    // still complete, because Thin restores a clue whenever deduction fails without it.
    const Deduction d = draft.Deduce(plan.maxLevel);
    // More pair steps, then fewer clues, make the harder board.
    const bool better = !best || d.pairSteps > bestDeduction.pairSteps ||
                        (d.pairSteps == bestDeduction.pairSteps && draft.Count(kClue) < best->Count(kClue));
    // Against a best of 3 pair steps and 20 clues, a draft with 3 and 18 wins, and one with 2 and
    // 10 loses.
    if (better) {
      best = draft;
      bestDeduction = d;
    }
    // Earlier drafts stayed below the minimum, or the loop would have ended, so the one that
    // reaches it has just become the best. A minimum of 0 accepts the first draft that meets the
    // rules; if none gets there, the best one found is used.
    if (d.pairSteps >= plan.minPairSteps) break;
  }
  if (!best) throw std::runtime_error(plan.name + ": no attempt met the rules of the plan");
  // Bombs replace cells that are already off and stay unknowns in Board(), so they go in once the
  // choice is made, and MeetsRules is not asked again.
  if (plan.bombs > 0) PlaceBombs(*best, plan.bombs, rng);
  GeneratedTapLevel out;
  out.level = MakeBoardRecord(plan.name, plan.levelNumber, plan.style, best->Cells(), plan.centre, rng);
  out.deduction = best->Deduce(plan.maxLevel);
  out.switches =
      static_cast<int>(std::count(out.level.BlockSelectedOpenClose.begin(), out.level.BlockSelectedOpenClose.end(), 1));
  out.attemptsUsed = used;
  return out;
}

}  // namespace game::levelkit
