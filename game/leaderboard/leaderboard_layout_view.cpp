#include "game/leaderboard/leaderboard_layout_view.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/services.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/leaderboard/calculation_easing.hpp"
#include "game/leaderboard/rules/climb_column.hpp"
#include "game/leaderboard/rules/climb_pacing.hpp"
#include "game/leaderboard/rules/leaderboard_numbers.hpp"
#include "game/leaderboard/static_leaderboard_controller.hpp"

namespace game {

using engine::Task;
using engine::Vec2;

void LeaderboardLayoutView::Awake() { ChooseTemplate(); }

void LeaderboardLayoutView::ChooseTemplate() {
  // The standings read the same flag in the opposite sense.
  const bool scoreStatus = m_rankData && m_rankData->scoreStatus;
  // Without rank data the flag counts as false, which selects m_SlotScorePrefab.
  m_SlotPrefab = scoreStatus ? m_SlotNoScorePrefab : m_SlotScorePrefab;
}

Vec2 LeaderboardLayoutView::m_ParentSlotSizeDelta() const {
  return m_SlotParent ? m_SlotParent->sizeDelta() : Vec2{0, 0};
}

void LeaderboardLayoutView::SetParentSlotSizeDelta(Vec2 size) {
  if (m_SlotParent) m_SlotParent->SetSizeDelta(size);
}

float LeaderboardLayoutView::Margin() const { return m_LeaderboardData ? m_LeaderboardData->margin : 0.0f; }

double LeaderboardLayoutView::RealTime() const { return services().time.realtimeSinceStartup(); }

const LeaderboardRankData* LeaderboardLayoutView::ColorsAsset() const {
  return m_LeaderboardData ? m_LeaderboardData->LeaderboardRankData.get() : nullptr;
}

// An assigned controller wins over the shared instance. The result can be null, so callers test
// it.
StaticLeaderboardController* LeaderboardLayoutView::Standings() const {
  return SLC ? SLC.Get() : StaticLeaderboardController::Instance().Get();
}

// The distance from one row to the next, taken from the first rival that still exists; it
// therefore relies on rows of equal height. Without rivals only the margin is left.
float LeaderboardLayoutView::Pitch() const {
  for (const SlotRef& s : m_Slots)
    if (s) return s->Height() + Margin();
  return Margin();
}

void LeaderboardLayoutView::Show(int previousScore, int newScore, const std::string& playerName,
                                 const Picture& playerFlag, std::function<void()> onComplete) {
  scoreSet = false;
  finishing_ = false;
  held_.reset();
  SlotRestart();
  sequence_ =
      ShowRoutine(ref<LeaderboardLayoutView>(), previousScore, newScore, playerName, playerFlag, std::move(onComplete));
}

// The strings and the callback are taken by value because the coroutine outlives the call to Show,
// whose reference arguments may be gone when it resumes.
Task<> LeaderboardLayoutView::ShowRoutine(Self self, int previousScore, int newScore, std::string playerName,
                                          Picture playerFlag, std::function<void()> onComplete) {
  co_await self->ShowAsync(previousScore, newScore, std::move(playerName), std::move(playerFlag));
  // A view destroyed during the climb ends the routine here, and onComplete is not called.
  if (!self) co_return;
  if (onComplete) onComplete();
  if (!self->NextButton) co_return;
  self->NextButton->SetActive(true);
  // A small pop draws the eye from the board to the way on.
  engine::Tweens(*self).PunchScale(self->NextButton->transform(), {0.12f, 0.12f, 0}, 0.45f, 6);
}

Task<> LeaderboardLayoutView::ShowAsync(int previousScore, int newScore, std::string playerName, Picture playerFlag) {
  return ShowAsyncRoutine(ref<LeaderboardLayoutView>(), previousScore, newScore, std::move(playerName),
                          std::move(playerFlag));
}

Task<> LeaderboardLayoutView::ShowAsyncRoutine(Self self, int previousScore, int newScore, std::string playerName,
                                               Picture playerFlag) {
  LeaderboardLayoutView& v = *self;
  v.gameObject().SetActive(true);
  const int start = v.m_rankData ? std::clamp(v.m_rankData->playerStartRank, 1, kMaxLeaderboardRank) : 1;
  const int rank = ReadStoredInt(v.services().prefs, "LeaderboardPlayerRank", start, 1, kMaxLeaderboardRank);
  v.m_PlayerRank = rank;
  v.climbFrom_ = rank;
  v.playerHeldRank_ = rank;
  v.standing_ = rank;
  v.newRank = PlanClimb(rank, v.GetRankEarned(newScore)).newRank;
  newScore = std::clamp(newScore, 0, kMaxLeaderboardScore);
  engine::Log("New Score " + std::to_string(newScore));
  // The rivals far below the player show scores built on this one from their first frame, not
  // on the score of an earlier climb (none, in a freshly loaded scene).
  v.playerNewScore = newScore;
  co_await v.FillLayout(previousScore, newScore, std::move(playerName), std::move(playerFlag));
}

// Draws the number of ranks to gain from the range in the rank data. The score has no influence,
// and a second call may give a different step, so a caller that needs the same value twice must
// keep it.
int LeaderboardLayoutView::GetRankEarned(int) {
  const int step = m_rankData ? engine::GlobalRandom().Range(m_rankData->minRankStep, m_rankData->maxRankStep) : 0;
  engine::Log("Player Rank " + std::to_string(step));
  return step;
}

Task<> LeaderboardLayoutView::FillLayout(int previousScore, int newScore, std::string playerName, Picture playerFlag) {
  return FillLayoutRoutine(ref<LeaderboardLayoutView>(), previousScore, newScore, std::move(playerName),
                           std::move(playerFlag));
}

Task<> LeaderboardLayoutView::FillLayoutRoutine(Self self, int previousScore, int newScore, std::string playerName,
                                                Picture playerFlag) {
  LeaderboardLayoutView& v = *self;
  v.CreateSlots(previousScore, playerName, playerFlag);
  const int playerRank = v.m_PlayerSlot ? v.m_PlayerSlot->Rank() : 0;
  // The column's first row is the panel's top row: near the top of the board no blank row
  // stands above the player's.
  v.LayRows();
  v.FocusOnSlotIndex(1);
  if (playerRank > 1) {
    // Drawn last, over the rivals that pass beneath it.
    v.m_PlayerSlot->transform().SetAsLastSibling();
    co_await v.LaunchAnimation(previousScore, newScore);
  } else {
    // At the top: nothing moves, but the win's score is shown and saved with the rest.
    v.playerNewScore = newScore;
    if (v.m_PlayerSlot) {
      v.m_PlayerSlot->UpdateScore(newScore);
      if (StaticLeaderboardController* standings = v.Standings()) standings->Init(v.m_Slots, v.m_PlayerSlot, false);
    }
    v.SaveClimb(v.m_PlayerRank);
    co_await self->Cut(Pause(self, 1500));
  }
}

void LeaderboardLayoutView::CreateSlots(int, const std::string& playerName, const Picture& playerFlag) {
  // A driver on a parent object can ask before this object's creation step has run.
  if (!m_SlotPrefab) ChooseTemplate();
  if (!m_LeaderboardData || !m_SlotParent || !m_SlotPrefab) return;
  const int r = m_PlayerRank;
  const int p = m_LeaderboardData->playerSlotIndex;
  const int n = m_LeaderboardData->slotCount;
  int created = 0;
  // With playerSlotIndex 3 and five slots, a player at rank 10 gets the ranks 7 to 11 and stands
  // fourth; a player at rank 2 gets 2 to 6 and stands first.
  for (int i = 0; i < n; ++i) {
    // At or above the player's index the player's row heads the column (no rank 0 or below).
    const int rank = r > p ? r - p + i : r + i;
    // The container's height doubles as the write position: a row is placed at the current height,
    // which then grows by that row and the margin. Starting from 0, with rows of 100 and a margin
    // of 10, the rows stand at 0, -110 and -220.
    const Vec2 size = m_ParentSlotSizeDelta();
    const Vec2 at{0, -size.y};
    engine::GameObject& row = scene().Instantiate(m_SlotPrefab, &m_SlotParent->transform());
    ++created;
    LeaderboardPlayerSlot* slot = row.GetComponent<LeaderboardPlayerSlot>();
    if (!slot) throw std::runtime_error("the leaderboard row template has no LeaderboardPlayerSlot");
    if (rank == r) {
      row.SetName("Player");
      InitSlot(*slot, at, r, playerName, playerFlag, true);
      m_PlayerSlot = slot->ref<LeaderboardPlayerSlot>();
    } else {
      row.SetName("NonPlayer" + std::to_string(created) + " " + std::to_string(rank));
      InitNonPlayerSlot(*slot, at, rank);
      m_Slots.push_back(slot->ref<LeaderboardPlayerSlot>());
    }
    SetParentSlotSizeDelta({size.x, size.y + slot->Height() + Margin()});
  }
}

// Draws a fresh name and flag on every call, which is what turns a recycled row into a different
// rival.
void LeaderboardLayoutView::InitNonPlayerSlot(LeaderboardPlayerSlot& slot, Vec2 anchoredPosition, int rank, bool) {
  const std::string name = RandomizePseudo::GetRandomPseudo(m_PseudoPool.get(), 1, -1);
  const Picture flag = RandomizeFlag::GetRandomFlagSprite(m_FlagPool.get());
  InitSlot(slot, anchoredPosition, rank, name, flag, false);
}

void LeaderboardLayoutView::InitSlot(LeaderboardPlayerSlot& slot, Vec2 anchoredPosition, int rank,
                                     const std::string& userName, const Picture& flag, bool isPlayer, int) {
  const LeaderboardRankData* colors = ColorsAsset();
  const LeaderboardBackgroundColors c =
      colors ? colors->GetBackgroundColorsByRank(rank, isPlayer) : LeaderboardBackgroundColors{};
  const Picture medal = m_LeaderboardData ? m_LeaderboardData->GetMedalByRank(rank) : nullptr;
  slot.playerNewPoint = playerNewScore;
  if (isPlayer) {
    slot.Initialize(anchoredPosition, rank, userName, flag, c, medal, true, newRank);
    return;
  }
  slot.Initialize(anchoredPosition, rank, userName, flag, c, medal, false, rank < newRank + 3 ? 0 : newRank);
  slot.Initialize(anchoredPosition, rank, userName, flag, c, medal, false, newRank);
}

void LeaderboardLayoutView::FocusOnSlotIndex(int indexDelta) {
  if (!m_SlotParent) return;
  float first = 0;
  if (!m_Slots.empty() && m_Slots.front()) first = m_Slots.front()->Height();
  const Vec2 at = m_SlotParent->anchoredPosition();
  // Shifts the column by whole rows and keeps x: with a first rival of height 100 and a margin of
  // 10, an indexDelta of 2 puts y at -220. Without rivals only the margin counts.
  m_SlotParent->SetAnchoredPosition({at.x, -(first + Margin()) * static_cast<float>(indexDelta)});
}

Task<> LeaderboardLayoutView::LaunchAnimation(int previousScore, int newScore) {
  return LaunchRoutine(ref<LeaderboardLayoutView>(), previousScore, newScore);
}

Task<> LeaderboardLayoutView::LaunchRoutine(Self self, int previousScore, int newScore) {
  const ClimbPlan plan = PlanClimb(self->m_PlayerRank, self->GetRankEarned(newScore));
  const int rank = plan.newRank;
  self->newRank = rank;
  self->playerNewScore = newScore;
  // A climb of more ranks than it scrolls numbers the rivals as if it started nearer.
  self->climbFrom_ = rank + plan.scrollSteps;
  if (self->climbFrom_ != self->m_PlayerRank) {
    const int offset = self->m_PlayerRank - self->climbFrom_;
    for (const SlotRef& row : self->m_Slots)
      if (row) self->RenumberRival(*row, row->Rank() - offset);
  }
  self->playerHeldRank_ = self->climbFrom_;
  self->standing_ = self->climbFrom_;
  self->LayRows();
  const LeaderboardAnimationData timing = self->m_LeaderboardAnimationData;
  const float up = timing.playerUpScaleFactor;
  if (self->m_PlayerSlot && !self->finishing_)
    co_await self->Cut(self->m_PlayerSlot->Scale({up, up, up}, timing.playerUpScaleDuration));
  if (!self) co_return;
  co_await self->ProcessSlotsAndScoreIncrease(previousScore, newScore, CalculationEasing::Ease::EaseOutQuad,
                                              plan.scrollSteps, timing.duration);
  if (!self) co_return;
  co_await self->Cut(Pause(self, 300));
  if (!self) co_return;
  co_await self->MoveLastSlots(rank);
  if (!self) co_return;
  if (self->m_PlayerSlot && !self->finishing_)
    co_await self->Cut(self->m_PlayerSlot->Scale({1, 1, 1}, timing.playerDownScaleDuration));
  if (!self) co_return;
  // A finished climb's row stands at its rest size, wherever its grow or shrink was cut.
  if (self->m_PlayerSlot && self->finishing_) self->m_PlayerSlot->transform().SetLocalScale({1, 1, 1});
  // Saved with the player's rank and scores, in one commit, once the rank is confirmed.
  if (StaticLeaderboardController* standings = self->Standings())
    standings->Init(self->m_Slots, self->m_PlayerSlot, false);
  co_await self->Cut(Pause(self, 300));
  if (!self) co_return;
  self->RefreshPlayerRank(rank);
  co_await self->Cut(Pause(self, timing.WaitingTimeInMilliSeconds()));
}

Task<> LeaderboardLayoutView::ProcessSlotsAndScoreIncrease(int currentScore, int finalScore,
                                                           CalculationEasing::Ease ease, int rankStep, float duration) {
  return ProcessRoutine(ref<LeaderboardLayoutView>(), currentScore, finalScore, ease, rankStep, duration);
}

Task<> LeaderboardLayoutView::ProcessRoutine(Self self, int currentScore, int finalScore, CalculationEasing::Ease ease,
                                             int rankStep, float duration) {
  const CalculationEasing::Function f = CalculationEasing::GetEasingFunction(ease);
  double elapsed = 0;
  double budget = 0;
  self->scrolling_ = true;
  for (int i = 0; i < rankStep; ++i) {
    if (self->m_PlayerSlot) self->m_PlayerSlot->UpdateScore(ClimbScoreAt(f, currentScore, finalScore, i, rankStep));
    const float d = PlannedStepDuration(duration, static_cast<float>(elapsed), rankStep, i);
    budget += d;
    // One more rival passes beneath the player's row: the rows scroll down a pitch, or near
    // the top, where nothing more comes in above, the player's row rises a pitch instead.
    --self->standing_;
    // A climb cut short passes its remaining ranks at once, unheard.
    if (self->OnRankPassed && !self->finishing_) self->OnRankPassed();
    if (elapsed <= budget && !self->finishing_) {
      const std::vector<Vec2> to = self->ColumnTargets();
      std::vector<Task<>> moves;
      for (std::size_t k = 0; k < self->m_Slots.size(); ++k)
        if (self->m_Slots[k]) moves.push_back(self->m_Slots[k]->MoveAnchoredPosition(to[k], d));
      if (self->m_PlayerSlot) moves.push_back(self->m_PlayerSlot->MoveAnchoredPosition(to.back(), d));
      const double noted = self->RealTime();
      co_await self->Cut(engine::WhenAll(std::move(moves)));
      if (!self) co_return;
      elapsed += self->RealTime() - noted;
      // Cut short: the rows stand where this step puts them.
      if (self->finishing_) self->LayRows();
    } else {
      // Behind by more than a step: this one is applied at once.
      self->LayRows();
    }
    self->SwitchLastSlotIndex();
  }
  self->scrolling_ = false;
  // Stored with the rest of the climb (SaveClimb).
  if (self->m_PlayerSlot) self->m_PlayerSlot->UpdateScore(finalScore);
}

void LeaderboardLayoutView::SwitchLastSlotIndex() {
  if (m_Slots.empty() || !m_Slots.front() || !m_Slots.back()) return;
  LeaderboardPlayerSlot& first = *m_Slots.front();
  // The rank the player's row holds has no rival: the new row takes the one further up.
  const int skip = first.Rank() - 1 == playerHeldRank_ ? 1 : 0;
  const int r = first.Rank() - skip;
  if (r - 1 <= 0) return;
  SlotRef last = m_Slots.back();
  // A new rival: the score of the one it was is not carried over.
  if (last->m_Score) last->m_Score->SetText("");
  InitNonPlayerSlot(*last, last->AnchoredPosition(), r - 1);
  m_Slots.pop_back();
  m_Slots.insert(m_Slots.begin(), last);
  // It comes in where its rank stands. While the rows scroll the others already stand where
  // they belong; once they have stopped, they make room for it at the panel's top.
  LayRows();
}

Task<> LeaderboardLayoutView::MoveLastSlots(int newPlayerRank) {
  return MoveLastSlotsRoutine(ref<LeaderboardLayoutView>(), newPlayerRank);
}

Task<> LeaderboardLayoutView::MoveLastSlotsRoutine(Self self, int newPlayerRank) {
  // The rivals the player passed, from the new rank up to the one the climb started from; those
  // further down already stand where they belong (renumbering them too would skip a rank).
  std::erase_if(self->m_Slots, [](const SlotRef& row) { return !row; });
  for (const SlotRef& row : self->m_Slots)
    if (row->Rank() >= newPlayerRank && row->Rank() < self->climbFrom_) self->RenumberRival(*row, row->Rank() + 1);
  // The one beneath the player's row and those below drop a pitch: the player's row stands alone.
  self->standing_ = newPlayerRank;
  self->LayRows();
  // Top first, as the standings take them over.
  std::stable_sort(self->m_Slots.begin(), self->m_Slots.end(), [](const SlotRef& a, const SlotRef& b) {
    return a->AnchoredPosition().y > b->AnchoredPosition().y;
  });
  self->playerHeldRank_ = newPlayerRank;
  co_await self->Cut(NextFrame(self));
  if (!self) co_return;
  self->SwitchLastSlotIndex();
}

std::vector<Vec2> LeaderboardLayoutView::ColumnTargets() const {
  std::vector<int> ranks;
  for (const SlotRef& row : m_Slots) ranks.push_back(row ? row->Rank() : 0);
  const int p = m_LeaderboardData ? m_LeaderboardData->playerSlotIndex : 0;
  const ClimbColumn column = PlaceClimbRows(ranks, standing_, p, scrolling_);
  const float pitch = Pitch();
  const auto at = [&](const LeaderboardPlayerSlot* row, int slot) {
    return Vec2{row ? row->AnchoredPosition().x : 0.0f, -pitch * static_cast<float>(slot)};
  };
  std::vector<Vec2> out;
  for (std::size_t k = 0; k < m_Slots.size(); ++k) out.push_back(at(m_Slots[k].Get(), column.rivals[k]));
  out.push_back(at(m_PlayerSlot.Get(), column.player));
  return out;
}

void LeaderboardLayoutView::LayRows() {
  const std::vector<Vec2> to = ColumnTargets();
  for (std::size_t k = 0; k < m_Slots.size(); ++k)
    if (m_Slots[k]) m_Slots[k]->SetAnchoredPosition(to[k]);
  if (m_PlayerSlot) m_PlayerSlot->SetAnchoredPosition(to.back());
}

void LeaderboardLayoutView::RefreshPlayerRank(int newPlayerRank) {
  if (m_PlayerSlot) {
    const LeaderboardRankData* colors = ColorsAsset();
    m_PlayerSlot->Refresh(
        newPlayerRank, colors ? colors->GetBackgroundColorsByRank(newPlayerRank, true) : LeaderboardBackgroundColors{},
        m_LeaderboardData ? m_LeaderboardData->GetMedalByRank(newPlayerRank) : nullptr);
    m_PlayerSlot->OnValidation();
  }
  SaveClimb(newPlayerRank);
}

void LeaderboardLayoutView::SaveClimb(int rank) {
  // One commit: a crash or a kill leaves the whole climb on disk or none of it.
  engine::PrefStore& prefs = services().prefs;
  prefs.Batch([&] {
    prefs.SetInt("PlayerScore", playerNewScore);
    prefs.SetInt("LeaderboardPlayerScore", playerNewScore);
    prefs.SetInt("LeaderboardPlayerRank", rank);
    if (StaticLeaderboardController* standings = Standings(); standings && m_PlayerSlot)
      standings->InitPlayer(m_PlayerSlot);
  });
}

LeaderboardLayoutView::Hold LeaderboardLayoutView::Cut(Task<> wait) {
  held_ = std::make_shared<HeldWait>(HeldWait{{}, std::move(wait)});
  return Hold{this, held_.get()};
}

void LeaderboardLayoutView::Hold::await_suspend(std::coroutine_handle<> h) {
  held->chain = h;
  Relay(view->held_);
}

Task<> LeaderboardLayoutView::Relay(std::shared_ptr<HeldWait> held) {
  try {
    co_await held->wait;
  } catch (const std::exception& e) {
    engine::LogError(std::string("leaderboard climb: a wait failed: ") + e.what());
  }
  // Empty once Finish has taken the sequence on.
  if (held->chain) std::exchange(held->chain, {}).resume();
}

Task<> LeaderboardLayoutView::Pause(Self self, int milliseconds) {
  if (!self || self->finishing_) co_return;
  co_await engine::Delay{milliseconds};
}

Task<> LeaderboardLayoutView::NextFrame(Self self) {
  if (!self || self->finishing_) co_return;
  co_await engine::NextFrameAsync{};
}

void LeaderboardLayoutView::Finish() {
  if (!climbing() || finishing_) return;
  finishing_ = true;
  // The moves under way would carry the rows on to where an unfinished step meant them to go.
  for (const SlotRef& row : m_Slots)
    if (row) row->StopMoving();
  if (m_PlayerSlot) m_PlayerSlot->StopMoving();
  if (held_ && held_->chain) std::exchange(held_->chain, {}).resume();
  // The steps above the one that waited resume through the task queue, one step a pump; every
  // later wait is over at once, so a few pumps end the sequence.
  for (int pump = 0; pump < 64 && climbing(); ++pump) services().tasks.Pump();
  if (climbing()) engine::LogError("leaderboard climb: it could not be finished at once");
}

void LeaderboardLayoutView::RenumberRival(LeaderboardPlayerSlot& row, int rank) {
  const LeaderboardRankData* colors = ColorsAsset();
  row.Refresh(rank, colors ? colors->GetBackgroundColorsByRank(rank, false) : LeaderboardBackgroundColors{},
              m_LeaderboardData ? m_LeaderboardData->GetMedalByRank(rank) : nullptr);
}

// Hands the rows over at most once per Show, however often it is called.
void LeaderboardLayoutView::ScoreSet() {
  if (scoreSet) return;
  if (StaticLeaderboardController* standings = Standings()) standings->Init(m_Slots, m_PlayerSlot);
  scoreSet = true;
}

// Has to run before CreateSlots, which appends to m_Slots and would otherwise mix new rivals with
// those of the previous climb.
void LeaderboardLayoutView::SlotRestart() {
  for (auto it = m_Slots.rbegin(); it != m_Slots.rend(); ++it)
    if (*it) scene().Destroy((*it)->gameObject());
  if (m_PlayerSlot) scene().Destroy(m_PlayerSlot->gameObject());
  m_Slots.clear();
}

void LeaderboardLayoutView::Dispose() {
  engine::Tweens(*this).Scale(transform(), 0.0f, 0.25f);
  const int p = m_LeaderboardData ? m_LeaderboardData->playerSlotIndex : 0;
  // Done before the rows go, because both the player's rank and the height of the first rival are
  // read from them.
  FocusOnSlotIndex(m_PlayerSlot && m_PlayerSlot->Rank() >= p ? 1 : 0);
  for (const SlotRef& row : m_Slots)
    if (row) scene().Destroy(row->gameObject());
  m_Slots.clear();
  newRank = -1;
  if (m_PlayerSlot) scene().Destroy(m_PlayerSlot->gameObject());
}

}  // namespace game
