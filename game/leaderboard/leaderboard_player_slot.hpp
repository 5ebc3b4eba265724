// LeaderboardPlayerSlot: one leaderboard row — rank, flag, name, score, colours, medal, highlight.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/task.hpp"
#include "game/leaderboard/picture.hpp"
#include "game/leaderboard/rules/leaderboard_rank_data.hpp"

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace game {

/// The animated view creates rows from a template and sets them up with Initialize; the
/// standings write the widgets of their fixed rows directly. The movement operations are async
/// tasks that hold a handle to the row: a row destroyed while it moves ends its task quietly.
class LeaderboardPlayerSlot : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> m_RankTxt;
  engine::Ref<engine::ui::Image> m_FlagIcon;
  engine::Ref<engine::ui::Text> m_PlayerName;
  engine::Ref<engine::ui::Text> m_Score;
  engine::Ref<engine::ui::Image> m_Background;
  engine::Ref<engine::ui::Image> m_BackgroundPlayer;
  engine::Ref<engine::ui::Image> m_RankBackground;
  engine::Ref<engine::GameObject> m_Outline;
  engine::Ref<engine::ui::Image> m_Medal;
  engine::Ref<engine::ui::Text> m_MedalText;
  std::vector<engine::Ref<engine::GameObject>> m_FXValidation;
  /// The player's new score as known when the row was set up; rivals' scores build on it.
  int playerNewPoint = 0;
  bool isPlayer = false;
  int m_Rank = 0;

  /// The height of the row's rectangle; 0 once the row is destroyed.
  float Height() const;
  /// Relative to the anchor in the row container (y grows upwards); (0, 0) once destroyed.
  engine::Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(engine::Vec2 p);
  int Rank() const { return m_Rank; }
  /// Stores the rank and shows it in plain decimal.
  void SetRank(int rank);

  /// _ShowScore: the player's row. playerRank: the player's new rank, 0 for no computed score.
  void Initialize(engine::Vec2 _AnchoredPosition, int _Rank, const std::string& _Name, const Picture& _Flag,
                  const LeaderboardBackgroundColors& _BackgroundColors, const Picture& _Medal, bool _ShowScore,
                  int playerRank);
  void Refresh(int _Rank, const LeaderboardBackgroundColors& _BackgroundColors, const Picture& _Medal);
  /// Shows the medal and its name, or hides both; the rank number stays visible either way.
  void SetMedal(const Picture& _Medal);
  /// A negative score shows as 0.
  void UpdateScore(int _Score);
  /// Switches the highlight effects on.
  void OnValidation();
  /// A rival's row drops at once by one pitch (Height + margin); the player's row stays.
  void MoveSlotDown(float margin);
  /// Moves linearly to the target over `duration` seconds of game time, one step a frame; the
  /// first frame shows the start, a duration of 0 or less places the row at once.
  engine::Task<> MoveAnchoredPosition(engine::Vec2 finalAnchoredPosition, float duration);
  engine::Task<> Scale(engine::Vec3 finalScale, float duration);
  /// Ends every move and scale under way where it stands; their tasks finish at the next frame.
  void StopMoving() { ++motion_; }
  /// Counts the shown rank to _Rank (rounded to the nearest, ties to even) in a task nobody awaits.
  void ChangeRank(int _Rank, bool _Animate, float _Duration);

  // What the row shows, for the standings and the report.
  std::string RankText() const;
  std::string NameText() const;
  std::string ScoreText() const;
  Picture FlagPicture() const;

  /// Whether the row's object is gone or going.
  bool Gone() const;

 private:
  engine::ui::RectTransform* Rect() const;
  static engine::Task<> MoveRoutine(engine::Ref<LeaderboardPlayerSlot> self, engine::Vec2 target, float duration);
  static engine::Task<> ScaleRoutine(engine::Ref<LeaderboardPlayerSlot> self, engine::Vec3 target, float duration);
  static engine::Task<> RankRoutine(engine::Ref<LeaderboardPlayerSlot> self, int target, float duration);

  mutable engine::Ref<engine::ui::RectTransform> rect_;
  unsigned motion_ = 0;  // raised by StopMoving; a move of an earlier value stops
};

}  // namespace game
