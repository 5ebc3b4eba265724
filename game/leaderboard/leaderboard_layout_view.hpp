// LeaderboardLayoutView: the animated leaderboard after a win — the rows around the player, the
// climb, the hand-over to the standings and the reveal of the button that leads on.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/time/task.hpp"
#include "game/common/singleton.hpp"
#include "game/leaderboard/calculation_easing.hpp"
#include "game/leaderboard/flag_pool.hpp"
#include "game/leaderboard/leaderboard_data.hpp"
#include "game/leaderboard/leaderboard_player_slot.hpp"
#include "game/leaderboard/rules/leaderboard_animation_data.hpp"
#include "game/leaderboard/rules/pseudo_pool.hpp"

namespace engine::ui {
class RectTransform;
}

namespace game {

class StaticLeaderboardController;

/// The whole sequence is a chain of async tasks on the engine's scheduler. Each step holds a
/// handle to the view and to its rows, so a scene reload in the middle ends the chain quietly.
/// Show is not re-entrant: the win-screen driver starts it once per win.
class LeaderboardLayoutView : public Singleton<LeaderboardLayoutView> {
 public:
  using SlotRef = engine::Ref<LeaderboardPlayerSlot>;

  engine::Ref<engine::ui::RectTransform> m_SlotParent;
  std::shared_ptr<const LeaderboardRankData> m_rankData;
  engine::Template m_SlotPrefab;
  engine::Template m_SlotScorePrefab;
  engine::Template m_SlotNoScorePrefab;
  std::shared_ptr<const LeaderboardData> m_LeaderboardData;
  LeaderboardAnimationData m_LeaderboardAnimationData;
  std::shared_ptr<const PseudoPool> m_PseudoPool;
  std::shared_ptr<const FlagPool> m_FlagPool;
  std::vector<SlotRef> m_Slots;
  SlotRef m_PlayerSlot;
  int m_PlayerRank = 0;
  int newRank = 0;
  int playerNewScore = 0;
  bool scoreSet = false;
  engine::Ref<StaticLeaderboardController> SLC;
  engine::Ref<engine::GameObject> NextButton;
  /// Called each time one more rival passes beneath the player's row in the scroll.
  std::function<void()> OnRankPassed;

  engine::Vec2 m_ParentSlotSizeDelta() const;
  void SetParentSlotSizeDelta(engine::Vec2 size);

  /// Restarts and runs the whole sequence, then calls OnComplete and shows NextButton. Returns at once.
  void Show(int _PreviousScore, int _NewScore, const std::string& _PlayerName, const Picture& _PlayerFlag,
            std::function<void()> OnComplete);
  engine::Task<> ShowAsync(int _PreviousScore, int _NewScore, std::string _PlayerName, Picture _PlayerFlag);
  /// The ranks this win gains: draw(minRankStep, maxRankStep).
  int GetRankEarned(int _NewScore = 0);
  engine::Task<> FillLayout(int previousScore, int newScore, std::string playerName, Picture playerFlag);
  void CreateSlots(int previousScore, const std::string& playerName, const Picture& playerFlag);
  void InitSlot(LeaderboardPlayerSlot& slot, engine::Vec2 anchoredPosition, int rank, const std::string& userName,
                const Picture& flag, bool isPlayer, int score = 0);
  void InitNonPlayerSlot(LeaderboardPlayerSlot& slot, engine::Vec2 anchoredPosition, int rank, bool isLast = false);
  engine::Task<> LaunchAnimation(int previousScore, int newScore);
  /// Scrolls the rows of m_Slots (the list the steps reorder) down by rankStep pitches while the
  /// player's score counts from currentScore to finalScore, within `duration` seconds of real time.
  engine::Task<> ProcessSlotsAndScoreIncrease(int currentScore, int finalScore, CalculationEasing::Ease ease,
                                              int rankStep, float duration);
  /// Lowers the rivals the player passed by one pitch, numbers them one further down and sorts
  /// m_Slots top first.
  engine::Task<> MoveLastSlots(int newPlayerRank);
  /// Recycles the bottom rival as a new one above the top row, unless the top row is rank 1.
  void SwitchLastSlotIndex();
  /// Shows the confirmed rank and saves the climb (SaveClimb).
  void RefreshPlayerRank(int newPlayerRank);
  /// The player's rank and scores ("PlayerScore" too) and the standings, in one commit.
  void SaveClimb(int rank);
  void FocusOnSlotIndex(int indexDelta);
  /// Pushes the rows to the standings, once per show.
  void ScoreSet();
  void SlotRestart();
  void Dispose();

  /// Ends a running climb at once: the rows, ranks and scores stand where the whole climb leaves
  /// them, saved as it saves them (the same draws, in the same order), and NextButton shows.
  /// Runs too when the scene goes in the middle of a climb (the next level, the end of the run),
  /// so the win's climb is never lost. Does nothing when no climb runs.
  void Finish();

  /// A sequence started by Show is still running.
  bool climbing() const { return sequence_.has_value() && !sequence_->done(); }
  /// The row pitch: the height of the first rival row plus the margin.
  float Pitch() const;

 protected:
  void Awake() override;
  void OnSceneEnd() override { Finish(); }

 private:
  using Self = engine::Ref<LeaderboardLayoutView>;
  /// A wait of the climb that Finish may cut short, and the sequence that awaits it.
  struct HeldWait {
    std::coroutine_handle<> chain;
    engine::Task<> wait;
  };
  /// Awaits the wait Cut was given: the sequence goes on at once when Finish cuts it, and nothing
  /// of it resumes when the wait itself ends later. Plain pointers only: awaited as a temporary.
  struct Hold {
    LeaderboardLayoutView* view;
    HeldWait* held;  // kept alive by the view's held_ and by the relay
    bool await_ready() const noexcept { return view->finishing_ || held->wait.done(); }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
  };
  Hold Cut(engine::Task<> wait);
  static engine::Task<> Relay(std::shared_ptr<HeldWait> held);
  /// A real-time delay, none while finishing.
  static engine::Task<> Pause(Self self, int milliseconds);
  static engine::Task<> NextFrame(Self self);
  static engine::Task<> ShowRoutine(Self self, int previousScore, int newScore, std::string playerName,
                                    Picture playerFlag, std::function<void()> onComplete);
  static engine::Task<> ShowAsyncRoutine(Self self, int previousScore, int newScore, std::string playerName,
                                         Picture playerFlag);
  static engine::Task<> FillLayoutRoutine(Self self, int previousScore, int newScore, std::string playerName,
                                          Picture playerFlag);
  static engine::Task<> LaunchRoutine(Self self, int previousScore, int newScore);
  static engine::Task<> ProcessRoutine(Self self, int currentScore, int finalScore, CalculationEasing::Ease ease,
                                       int rankStep, float duration);
  static engine::Task<> MoveLastSlotsRoutine(Self self, int newPlayerRank);

  void ChooseTemplate();
  float Margin() const;
  /// The standings the view was given, else the scene's.
  StaticLeaderboardController* Standings() const;
  double RealTime() const;
  const LeaderboardRankData* ColorsAsset() const;
  void RenumberRival(LeaderboardPlayerSlot& row, int rank);
  /// Where each row of m_Slots, then the player's row, stands with the player at standing_.
  std::vector<engine::Vec2> ColumnTargets() const;
  /// Every row to where it stands, at once.
  void LayRows();

  /// The rivals are numbered around this rank during the scroll (the player's rank, unless the
  /// climb gains more ranks than it scrolls rows).
  int climbFrom_ = 0;
  /// The rank the player's row stands for in the column, which no rival takes.
  int playerHeldRank_ = 0;
  /// The player's row stands above the rivals ranked below this; one ranked this passes beneath it.
  int standing_ = 0;
  /// Rows are scrolling in above: the player's row keeps its slot.
  bool scrolling_ = false;

  std::optional<engine::Task<>> sequence_;
  /// Finish was asked for: the sequence waits for nothing more.
  bool finishing_ = false;
  std::shared_ptr<HeldWait> held_;
};

}  // namespace game
