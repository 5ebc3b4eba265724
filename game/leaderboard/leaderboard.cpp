/*
 * Turns a won level into a higher score and hands the old and new values to the layout view, which
 * animates between them. The score is read from the preferences once, on waking, and afterwards
 * carried in memory. Enter leads to EndGame; a scene that closes first takes the same path from
 * OnSceneEnd.
 */
#include "game/leaderboard/leaderboard.hpp"

#include "engine/store/pref_store.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/leaderboard/leaderboard_layout_view.hpp"
#include "game/leaderboard/rules/leaderboard_numbers.hpp"
#include "game/leaderboard/rules/saved_slot_record.hpp"
#include "game/leaderboard/rules/utf16_length.hpp"

namespace game {

void Leaderboard::Awake() { currentScore = ReadStoredInt(services().prefs, "PlayerScore", 0, 0, kMaxLeaderboardScore); }

void Leaderboard::Enter() {
  entered_ = true;
  engine::Tweens(*this).Scale(transform(), 1.0f, 0.25f);
  EndGame();
}

void Leaderboard::OnSceneEnd() {
  // entered_ keeps a win from being counted twice; an unset climbOwed counts as nothing owed.
  if (entered_ || !climbOwed || !climbOwed()) return;
  // Won, and left before the success screen: the climb runs and ends at once.
  Enter();
  // Must follow Enter: Finish returns at once when no climb is running.
  if (leaderboard) leaderboard->Finish();
}

void Leaderboard::Update() { elapsedTime += services().time.deltaTime(); }

void Leaderboard::EndGame() {
  // Kept before the overwrite, as the climb counts up from it.
  const int previous = currentScore;
  currentScore = NextPlayerScore(currentScore);
  engine::PrefStore& prefs = services().prefs;
  playerName = CutToUtf16Length(prefs.GetString("LeaderboardPlayerName", "Player 33156"), kMaxSavedNameLength);
  // The climb saves the new score with the rank it reaches, in one commit.
  if (leaderboard)
    leaderboard->Show(previous, currentScore, playerName, playerFlag, nullptr);
  else
    prefs.SetInt("PlayerScore", currentScore);
  ChangeState(GameState::LEADERBOARD);
}

void Leaderboard::ShowLeaderboard(int startScore, int newScore) {
  if (!leaderboard) return;
  // The climb outlasts this call, so the callback checks that the component still exists.
  engine::Ref<Leaderboard> self = ref<Leaderboard>();
  leaderboard->Show(startScore, newScore, playerName, playerFlag, [self] {
    if (self) self->ChangeState(GameState::IDLE);
  });
}

void Leaderboard::ChangeState(GameState newState) {
  gameState = newState;
  elapsedTime = 0;
}

}  // namespace game
