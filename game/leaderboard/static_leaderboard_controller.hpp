// StaticLeaderboardController: the standings page — fixed rows around the player, kept in the
// preference store between sessions, updated after each climb.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "game/common/singleton.hpp"
#include "game/leaderboard/flag_pool.hpp"
#include "game/leaderboard/leaderboard_data.hpp"
#include "game/leaderboard/leaderboard_player_slot.hpp"
#include "game/leaderboard/rules/pseudo_pool.hpp"

namespace engine::ui {
class Image;
}

namespace game {

/// `slots` runs top first: rows 0 .. PlayerPosition() - 1 stand above the player, the rest below
/// (playerIndex + 1 above, fewer near the top of the board); rival row i is saved as
/// "LeaderBoardSlot" + i. Saved records that do not fit are left aside with a warning naming the
/// key, and that row keeps its generated values. Whatever the saved values, the page shows ranks
/// one by one with the player in its place and scores that never rise downwards.
class StaticLeaderboardController : public Singleton<StaticLeaderboardController> {
 public:
  using SlotRef = engine::Ref<LeaderboardPlayerSlot>;
  enum class BackgroundColors { Bronze = 0, Silver = 1, Gold = 2, Platinium = 3, Master = 4 };

  engine::Ref<engine::ui::Image> _background;
  std::vector<Picture> _backgrounds;  // by BackgroundColors
  std::vector<Picture> _sprites;      // the flags a saved row can name, by index
  std::vector<SlotRef> slots;
  std::vector<SlotRef> slotsWithScore;
  std::vector<SlotRef> slotsNoScore;
  std::shared_ptr<const LeaderboardRankData> m_RankData;
  std::shared_ptr<const PseudoPool> m_PseudoPool;
  std::shared_ptr<const FlagPool> m_FlagPool;
  SlotRef playerSlot;
  SlotRef playerScoreSlot;
  SlotRef playerNoScoreSlot;
  Picture playerFlag;
  int playerIndex = 4;
  std::shared_ptr<const LeaderboardData> _leaderboardData;
  engine::Ref<engine::GameObject> text;  // shown from level 7 on
  /// Where the page's rows stand: the y of the top row and the distance between two rows (0: the
  /// rows are not moved).
  float rowTop = 0;
  float rowPitch = 0;

  /// Takes over the animated view's rows after a climb, gives the rivals scores around the
  /// player's (written back into dataSlots too) and saves.
  /// The rivals shown above the player are those of dataSlots that stand above playerTempSlot.
  /// Without `save` the caller saves (in the same commit as the rest of a climb).
  void Init(const std::vector<SlotRef>& dataSlots, const SlotRef& playerTempSlot, bool save = true);
  /// Takes the player's rank and score, puts the page in order around them and saves (see Init).
  void InitPlayer(const SlotRef& playerTempSlot, bool save = true);
  /// How many rivals stand above the player.
  int PlayerPosition() const { return playerPosition_; }
  void SaveLeaderBoard();
  void LoadLeaderBoard();
  /// The index of the first flag of that asset name; 0 when there is none.
  int GetIndex(const std::string& spriteName) const;
  static BackgroundColors GetColor(const std::string& color);
  void CheckBackground(const Picture& medal);
  void ChangePlayerName(const std::string& newName);

 protected:
  void Awake() override;
  void Start() override;

 private:
  Picture MedalOf(int rank) const;
  void SetRowMedal(LeaderboardPlayerSlot& row) const;
  /// Copies flag, name, rank and score of one row into another.
  static void CopyRow(const LeaderboardPlayerSlot& from, LeaderboardPlayerSlot& to);
  static int ScoreOf(const LeaderboardPlayerSlot& row);
  static void SetScoreText(LeaderboardPlayerSlot& row, const std::string& score);
  void ShowPlayerBackground() const;
  /// Numbers the rows one by one around the player's rank and holds each score between its
  /// neighbours', the rows sorted by rank.
  void PutInOrder();
  /// Places the rows with `above` rivals over the player.
  void PlaceRows(int above);

  int playerPosition_ = 0;
};

}  // namespace game
