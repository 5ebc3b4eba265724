/*
 * Fills and orders a leaderboard page of rival rows around one player row, and stores it in the
 * preferences. Start puts in fresh rows, overlays the saved ones, sets the player's row and lets
 * PutInOrder sort, renumber and place them. Init instead copies the rows of a climb and draws new
 * rival scores, while InitPlayer takes over just the player's rank and score. The index in slots
 * decides both a row's place on the page and its preference key, so reordering has to come before
 * saving.
 */
#include "game/leaderboard/static_leaderboard_controller.hpp"

#include <algorithm>
#include <variant>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/leaderboard/rules/leaderboard_numbers.hpp"
#include "game/leaderboard/rules/saved_slot_record.hpp"
#include "game/leaderboard/rules/standings_order.hpp"

namespace game {
namespace {

const char* kDefaultPlayerName = "Player 33156";

// The key follows the index in slots, not the row object, so saving a reordered page overwrites
// the earlier records.
std::string SlotKey(std::size_t i) { return "LeaderBoardSlot" + std::to_string(i); }

// The upper bound is excluded: Draw(0, 12) gives 0 to 11.
int Draw(int min, int max) { return engine::GlobalRandom().Range(min, max); }

}  // namespace

// Chooses the set of rows and the player row that the other methods work on, so it has to run
// before them.
void StaticLeaderboardController::Awake() {
  if (_leaderboardData) playerIndex = _leaderboardData->playerSlotIndex;
  const bool withScore = m_RankData && m_RankData->scoreStatus;
  slots = withScore ? slotsWithScore : slotsNoScore;
  playerSlot = withScore ? playerScoreSlot : playerNoScoreSlot;
  for (const SlotRef& row : slots)
    if (row) row->gameObject().SetActive(true);
  if (playerSlot) playerSlot->gameObject().SetActive(true);
}

// Defaults go in first so that a row without a usable saved record keeps them; PutInOrder comes
// last because it reads the player's rank and score from its row.
void StaticLeaderboardController::Start() {
  const int s = m_RankData ? std::clamp(m_RankData->playerStartRank, 1, kMaxLeaderboardRank) : 1;
  const engine::PrefStore& prefs = services().prefs;
  const std::string name =
      CutToUtf16Length(prefs.GetString("LeaderboardPlayerName", kDefaultPlayerName), kMaxSavedNameLength);
  const int score = ReadStoredInt(prefs, "LeaderboardPlayerScore", 0, 0, kMaxLeaderboardScore);
  const int rank = ReadStoredInt(prefs, "LeaderboardPlayerRank", s, 1, kMaxLeaderboardRank);
  // Fresh rows around the player's rank; PutInOrder numbers those near the top from 1.
  const int p = playerIndex;
  for (std::size_t j = 0; j < slots.size(); ++j) {
    LeaderboardPlayerSlot* row = slots[j].Get();
    if (!row) continue;
    const int i = static_cast<int>(j);
    // With rank 20 and p = 3, rows 0 to 3 get ranks 16 to 19 and row 4 gets 21, leaving 20 for the
    // player.
    row->SetRank(i <= p ? rank - p - 1 + i : rank - p + i);
    if (row->m_PlayerName) row->m_PlayerName->SetText(RandomizePseudo::GetRandomPseudo(m_PseudoPool.get(), 1, -1));
    if (row->m_FlagIcon) row->m_FlagIcon->SetSprite(RandomizeFlag::GetRandomFlagSprite(m_FlagPool.get()));
    SetScoreText(*row, "0");
    SetRowMedal(*row);
  }
  LoadLeaderBoard();
  if (LeaderboardPlayerSlot* row = playerSlot.Get()) {
    ShowPlayerBackground();
    if (row->m_FlagIcon) row->m_FlagIcon->SetSprite(playerFlag);
    if (row->m_PlayerName) row->m_PlayerName->SetText(name);
    row->SetRank(rank);
    SetScoreText(*row, std::to_string(score));
    const Picture medal = MedalOf(rank);
    row->SetMedal(medal);
    CheckBackground(medal);
  }
  PutInOrder();
}

// Works from the ranks and scores the rows currently hold, so callers write those first. Without a
// player row it changes nothing.
void StaticLeaderboardController::PutInOrder() {
  const LeaderboardPlayerSlot* player = playerSlot.Get();
  if (!player) return;
  // Empty references go before the rivals are collected, so that the indices in the returned order
  // match slots.
  std::erase_if(slots, [](const SlotRef& r) { return !r; });
  std::vector<RivalStanding> rivals;
  for (const SlotRef& row : slots) rivals.push_back({row->Rank(), ScoreOf(*row)});
  const StandingsOrder order = ArrangeStandings(rivals, player->Rank(), ScoreOf(*player));
  std::vector<SlotRef> sorted;
  for (std::size_t i = 0; i < order.order.size(); ++i) {
    SlotRef row = slots[static_cast<std::size_t>(order.order[i])];
    row->SetRank(order.rows[i].rank);
    SetScoreText(*row, std::to_string(order.rows[i].score));
    SetRowMedal(*row);
    sorted.push_back(std::move(row));
  }
  // The sorted list must be in place before PlaceRows, which turns indices into positions.
  slots = std::move(sorted);
  PlaceRows(order.playerIndex);
}

void StaticLeaderboardController::PlaceRows(int above) {
  // Stored before the pitch check, because Init needs the player's position even when no rows are
  // moved.
  playerPosition_ = std::clamp(above, 0, static_cast<int>(slots.size()));
  if (rowPitch <= 0) return;
  const auto at = [&](int position) { return engine::Vec2{0, rowTop - rowPitch * static_cast<float>(position)}; };
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // Rows from the player's position on move down one place to leave a gap: with two rows above,
    // indices 0, 1 and 2 go to positions 0, 1 and 3, and the player to 2.
    const int position = static_cast<int>(i) < playerPosition_ ? static_cast<int>(i) : static_cast<int>(i) + 1;
    if (slots[i]) slots[i]->SetAnchoredPosition(at(position));
  }
  if (playerSlot) playerSlot->SetAnchoredPosition(at(playerPosition_));
}

// Null without leaderboard data, in which case CheckBackground leaves the page's picture alone.
Picture StaticLeaderboardController::MedalOf(int rank) const {
  return _leaderboardData ? _leaderboardData->GetMedalByRank(rank) : nullptr;
}

// Takes the rank from the row itself, so SetRank has to come first.
void StaticLeaderboardController::SetRowMedal(LeaderboardPlayerSlot& row) const { row.SetMedal(MedalOf(row.Rank())); }

void StaticLeaderboardController::SetScoreText(LeaderboardPlayerSlot& row, const std::string& score) {
  if (row.m_Score) row.m_Score->SetText(score);
}

// Parses the score back from the row's text; text that isn't a whole number fitting an int counts
// as 0.
int StaticLeaderboardController::ScoreOf(const LeaderboardPlayerSlot& row) {
  // Bounded, so that a neighbour's draw range can never overflow.
  return std::clamp(ParseWholeNumber(row.ScoreText()).value_or(0), 0, kMaxLeaderboardScore);
}

// Leaves the medal out; Init sets it afterwards from the copied rank.
void StaticLeaderboardController::CopyRow(const LeaderboardPlayerSlot& from, LeaderboardPlayerSlot& to) {
  if (to.m_FlagIcon) to.m_FlagIcon->SetSprite(from.FlagPicture());
  if (to.m_PlayerName) to.m_PlayerName->SetText(from.NameText());
  to.SetRank(from.Rank());
  SetScoreText(to, from.ScoreText());
}

void StaticLeaderboardController::ShowPlayerBackground() const {
  if (playerSlot && playerSlot->m_BackgroundPlayer) playerSlot->m_BackgroundPlayer->gameObject().SetActive(true);
}

// Overlays saved records by index. A row whose record is absent or refused keeps what it already
// shows.
void StaticLeaderboardController::LoadLeaderBoard() {
  const engine::PrefStore& prefs = services().prefs;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // FormatSavedSlot always writes slashes, so "-" can't be confused with a saved row.
    const std::string value = prefs.GetString(SlotKey(i), "-");
    if (value == "-") continue;
    LeaderboardPlayerSlot* row = slots[i].Get();
    if (!row) continue;
    // Giving the number of sprites as the flag count keeps the _sprites.at call below in range.
    const auto parsed = ParseSavedSlot(value, static_cast<int>(_sprites.size()));
    if (const auto* why = std::get_if<std::string>(&parsed)) {
      engine::LogWarning("standings: the saved row " + SlotKey(i) + " was not used: " + *why);
      continue;
    }
    const SavedSlotRecord& r = std::get<SavedSlotRecord>(parsed);
    // Ranks and scores past their ranges are held inside them, and PutInOrder renumbers the page.
    const std::string what = "saved \"" + SlotKey(i) + "\"";
    row->SetRank(HeldInside(r.rank, 1, kMaxLeaderboardRank, what + " rank"));
    if (row->m_FlagIcon) row->m_FlagIcon->SetSprite(_sprites.at(static_cast<std::size_t>(r.flagIndex)));
    if (row->m_PlayerName) row->m_PlayerName->SetText(r.name);
    // stoi can't throw here, since ParseSavedSlot rebuilt this text from an int.
    SetScoreText(*row, std::to_string(HeldInside(std::stoi(r.score), 0, kMaxLeaderboardScore, what + " score")));
    SetRowMedal(*row);
  }
}

// Writes the rival rows and the player's name, but not the player's rank or score. The record of
// an empty reference stays as it was.
void StaticLeaderboardController::SaveLeaderBoard() {
  engine::PrefStore& prefs = services().prefs;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const LeaderboardPlayerSlot* row = slots[i].Get();
    if (!row) continue;
    prefs.SetString(SlotKey(i), FormatSavedSlot(row->RankText(), GetIndex(PictureName(row->FlagPicture())),
                                                row->NameText(), row->ScoreText()));
  }
  if (playerSlot) prefs.SetString("LeaderboardPlayerName", playerSlot->NameText());
}

// Copies the climb's rows by index, places the player, then draws the rival scores outward from
// it. Each drawn score is also written to the matching climb row, so both show the same number.
void StaticLeaderboardController::Init(const std::vector<SlotRef>& dataSlots, const SlotRef& playerTempSlot,
                                       bool save) {
  if (services().prefs.GetInt("LevelNumber", 0) >= 7 && text) text->SetActive(true);
  engine::Log("Static Leaderboard Init");
  // Rows past the shared length aren't copied, but they still get a place and a drawn score below.
  const std::size_t n = std::min(dataSlots.size(), slots.size());
  if (dataSlots.size() != slots.size())
    engine::LogWarning("standings: " + std::to_string(slots.size()) + " rows take over " +
                       std::to_string(dataSlots.size()) + " rows of the climb");
  int above = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!dataSlots[i] || !slots[i]) continue;
    CopyRow(*dataSlots[i], *slots[i]);
    SetRowMedal(*slots[i]);
    // Height on the climb's page, not rank, decides who is above. PlaceRows then puts the first
    // rows of slots above the player, which relies on dataSlots running from the top down.
    if (playerTempSlot && dataSlots[i]->AnchoredPosition().y > playerTempSlot->AnchoredPosition().y) ++above;
  }
  LeaderboardPlayerSlot* player = playerSlot.Get();
  if (player && playerTempSlot) {
    ShowPlayerBackground();
    CopyRow(*playerTempSlot, *player);
    const Picture medal = MedalOf(player->Rank());
    player->SetMedal(medal);
    CheckBackground(medal);
  }
  // Has to precede the score loops, which start from the playerPosition_ it sets.
  PlaceRows(above);
  // Each rival's score builds on its neighbour nearer the player: equal one time in three,
  // otherwise up to 9 more above the player and up to 10 fewer below (never below nothing).
  const auto setScore = [&](std::size_t i, int score) {
    const std::string t = std::to_string(score);
    if (slots[i]) {
      SetScoreText(*slots[i], t);
      SetRowMedal(*slots[i]);
    }
    if (i < dataSlots.size() && dataSlots[i]) SetScoreText(*dataSlots[i], t);
  };
  const int playerScore = player ? ScoreOf(*player) : 0;
  const int k = playerPosition_;
  for (int i = k - 1; i >= 0; --i) {
    const auto at = static_cast<std::size_t>(i);
    const int v = i == k - 1 ? playerScore : (slots[at + 1] ? ScoreOf(*slots[at + 1]) : 0);
    const int a = Draw(0, 12);
    // Draws 0, 3, 6 and 9 of the twelve keep the neighbour's score; for v = 40 the others give 40
    // to 49.
    setScore(at, a % 3 == 0 ? v : std::min(Draw(v, v + 10), kMaxLeaderboardScore));
  }
  for (std::size_t j = static_cast<std::size_t>(k); j < slots.size(); ++j) {
    const int v = j == static_cast<std::size_t>(k) ? playerScore : (slots[j - 1] ? ScoreOf(*slots[j - 1]) : 0);
    const int a = Draw(0, 12);
    // For v = 4 the draw runs from -6 to 3, and the outer max turns the negative results into 0.
    setScore(j, std::max(0, a % 3 == 0 ? v : Draw(v - 10, v)));
  }
  if (save) SaveLeaderBoard();
}

// Keeps the player's name and flag. PutInOrder then adjusts rival scores that no longer fit around
// the player's, and runs before the save so that the records follow the new order.
void StaticLeaderboardController::InitPlayer(const SlotRef& playerTempSlot, bool save) {
  if (LeaderboardPlayerSlot* player = playerSlot.Get(); player && playerTempSlot) {
    ShowPlayerBackground();
    player->SetRank(playerTempSlot->Rank());
    SetScoreText(*player, playerTempSlot->ScoreText());
  }
  PutInOrder();
  if (save) SaveLeaderBoard();
}

// The first match wins, and an unknown name gives 0, so the saved flag field is always a number.
int StaticLeaderboardController::GetIndex(const std::string& spriteName) const {
  for (std::size_t i = 0; i < _sprites.size(); ++i)
    if (PictureName(_sprites[i]) == spriteName) return static_cast<int>(i);
  return 0;
}

// Names must match exactly, spelling included; anything else, an empty name among them, gives
// Bronze.
StaticLeaderboardController::BackgroundColors StaticLeaderboardController::GetColor(const std::string& color) {
  if (color == "Silver") return BackgroundColors::Silver;
  if (color == "Gold") return BackgroundColors::Gold;
  if (color == "Platinium") return BackgroundColors::Platinium;
  if (color == "Master") return BackgroundColors::Master;
  return BackgroundColors::Bronze;
}

void StaticLeaderboardController::CheckBackground(const Picture& medal) {
  if (!medal || !_background) return;
  // The enum's value is the index into _backgrounds, so the pictures must be listed in the enum's
  // order.
  const auto index = static_cast<std::size_t>(GetColor(medal->name));
  if (index >= _backgrounds.size()) {
    engine::LogWarning("standings: no page background for the medal " + medal->name);
    return;
  }
  _background->SetSprite(_backgrounds[index]);
  _background->SetColor(engine::Color{1, 1, 1, 1});
}

// Stores the name at once, even without a row to show it; Start cuts it to kMaxSavedNameLength
// when reading it back.
void StaticLeaderboardController::ChangePlayerName(const std::string& newName) {
  services().prefs.SetString("LeaderboardPlayerName", newName);
  if (playerSlot && playerSlot->m_PlayerName) playerSlot->m_PlayerName->SetText(newName);
}

}  // namespace game
