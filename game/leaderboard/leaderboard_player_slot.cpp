/*
 * Shows one leaderboard row and animates it. Setup and refresh both write the rank and medal
 * through SetRank and SetMedal, and each widget handle is tested before use, so a row may lack
 * some of its widgets. Moves and scales are coroutines that take one step per frame and, after
 * each wait, stop if the row is gone or the shared motion counter has changed. The rank count
 * checks only that the row still exists, so StopMoving does not end it.
 */
#include "game/leaderboard/leaderboard_player_slot.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace game {
namespace {

void SetShown(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

template <class W>
void SetShown(const engine::Ref<W>& w, bool on) {
  if (w) w->gameObject().SetActive(on);
}

float FrameDelta(const engine::Component& c) { return c.services().time.deltaTime(); }

}  // namespace

// The order matters: gameObject() is asked only while the component still exists. The second test
// also catches a row whose destruction is requested but not yet carried out.
bool LeaderboardPlayerSlot::Gone() const { return destroyed() || gameObject().pendingDestroy(); }

// Looks the rectangle up on first use and keeps the handle; an empty handle is looked up again at
// the next call. The null result is what gives Height and AnchoredPosition their zero values.
engine::ui::RectTransform* LeaderboardPlayerSlot::Rect() const {
  if (destroyed()) return nullptr;
  if (!rect_) rect_ = gameObject().GetComponentRef<engine::ui::RectTransform>();
  return rect_.Get();
}

float LeaderboardPlayerSlot::Height() const {
  const engine::ui::RectTransform* r = Rect();
  return r ? r->rect().height() : 0.0f;
}

engine::Vec2 LeaderboardPlayerSlot::AnchoredPosition() const {
  const engine::ui::RectTransform* r = Rect();
  return r ? r->anchoredPosition() : engine::Vec2{0, 0};
}

void LeaderboardPlayerSlot::SetAnchoredPosition(engine::Vec2 p) {
  if (engine::ui::RectTransform* r = Rect()) r->SetAnchoredPosition(p);
}

void LeaderboardPlayerSlot::SetRank(int rank) {
  m_Rank = rank;
  if (m_RankTxt) m_RankTxt->SetText(std::to_string(rank));
}

void LeaderboardPlayerSlot::Initialize(engine::Vec2 position, int rank, const std::string& name, const Picture& flag,
                                       const LeaderboardBackgroundColors& colors, const Picture& medal, bool showScore,
                                       int playerRank) {
  SetAnchoredPosition(position);
  SetRank(rank);
  if (m_FlagIcon) m_FlagIcon->SetSprite(flag);
  if (m_PlayerName) m_PlayerName->SetText(name);
  if (m_Background) m_Background->SetColor(colors.backgroundColor);
  if (m_RankBackground) m_RankBackground->SetColor(colors.rankBackgroundColor);
  SetShown(m_BackgroundPlayer, showScore);
  // Set before the score branches below, which read it to leave the player's row out.
  isPlayer = showScore;
  SetShown(m_Outline, !showScore);
  SetMedal(medal);
  // With playerNewPoint 500 and playerRank 10, rank 13 shows 500 + 10 - 13 = 497, while ranks 11
  // and 12 keep the score text and visibility they already had. The sum is made in long long so
  // that a score near the int limit cannot overflow.
  if (playerRank != 0 && !isPlayer && rank >= playerRank + 3) {
    // A rival well below the player: the player's new score less the distance in ranks, never
    // below nothing.
    const long long score = static_cast<long long>(playerNewPoint) + playerRank - rank;
    if (m_Score) m_Score->SetText(std::to_string(std::max(0LL, score)));
    SetShown(m_Score, true);
  }
  // Without a player rank the score widget is only switched on; its text stays as it was.
  if (playerRank == 0 && !isPlayer) SetShown(m_Score, true);
  // A row set up again must not keep the highlight an earlier OnValidation switched on.
  for (const auto& fx : m_FXValidation) SetShown(fx, false);
}

void LeaderboardPlayerSlot::Refresh(int rank, const LeaderboardBackgroundColors& colors, const Picture& medal) {
  SetRank(rank);
  if (m_Background) m_Background->SetColor(colors.backgroundColor);
  if (m_RankBackground) m_RankBackground->SetColor(colors.rankBackgroundColor);
  SetMedal(medal);
}

void LeaderboardPlayerSlot::SetMedal(const Picture& medal) {
  if (Gone()) return;
  engine::Log(medal ? "Medal Set Active " : "Medal Set Null ");
  SetShown(m_Medal, medal != nullptr);
  // Depends on the medal widget existing, not on a medal being given.
  if (m_Medal) SetShown(m_RankTxt, true);
  if (medal) {
    if (m_Medal) m_Medal->SetSprite(medal);
    SetShown(m_MedalText, true);
    if (m_MedalText) m_MedalText->SetText(medal->name);
  } else if (m_MedalText && m_MedalText->gameObject().activeSelf()) {
    m_MedalText->gameObject().SetActive(false);
  }
}

void LeaderboardPlayerSlot::UpdateScore(int score) {
  if (Gone() || !m_Score) return;
  m_Score->SetText(std::to_string(std::max(0, score)));
}

void LeaderboardPlayerSlot::OnValidation() {
  if (Gone()) return;
  if (isPlayer) engine::Log("Player Leaderboard Validate");
  for (const auto& fx : m_FXValidation) SetShown(fx, true);
}

// Since y grows upwards, going down subtracts: with height 100 and margin 10, y -220 becomes -330.
// A move still under way overwrites this at its next step, because it interpolates between its own
// fixed start and target.
void LeaderboardPlayerSlot::MoveSlotDown(float margin) {
  if (isPlayer) return;
  const engine::Vec2 p = AnchoredPosition();
  SetAnchoredPosition({p.x, p.y - (Height() + margin)});
}

engine::Task<> LeaderboardPlayerSlot::MoveAnchoredPosition(engine::Vec2 target, float duration) {
  return MoveRoutine(ref<LeaderboardPlayerSlot>(), target, duration);
}

engine::Task<> LeaderboardPlayerSlot::Scale(engine::Vec3 target, float duration) {
  return ScaleRoutine(ref<LeaderboardPlayerSlot>(), target, duration);
}

void LeaderboardPlayerSlot::ChangeRank(int rank, bool animate, float duration) {
  if (!animate) {
    SetRank(rank);
    return;
  }
  RankRoutine(ref<LeaderboardPlayerSlot>(), rank, duration);
}

// Interpolates from the position held at the start, so with a duration of 0.5, an elapsed time of
// 0.125 puts the row a quarter of the way along. Moves started without a StopMoving between them
// hold the same counter value and do not cancel each other.
engine::Task<> LeaderboardPlayerSlot::MoveRoutine(engine::Ref<LeaderboardPlayerSlot> self, engine::Vec2 target,
                                                  float duration) {
  const engine::Vec2 start = self->AnchoredPosition();
  const unsigned motion = self->motion_;
  float elapsed = 0;
  while (elapsed < duration) {
    self->SetAnchoredPosition(glm::mix(start, target, std::clamp(elapsed / duration, 0.0f, 1.0f)));
    co_await engine::NextFrameAsync{};
    // The row may have been destroyed during the wait, so the handle is tested before motion_ is
    // read. Leaving here skips the final placement, which keeps a stopped row where it stands.
    if (!self || self->motion_ != motion) co_return;
    elapsed += FrameDelta(*self);
  }
  // The last step inside the loop falls short of the target, so the exact end position is set
  // here.
  self->SetAnchoredPosition(target);
}

engine::Task<> LeaderboardPlayerSlot::ScaleRoutine(engine::Ref<LeaderboardPlayerSlot> self, engine::Vec3 target,
                                                   float duration) {
  const engine::Vec3 start = self->transform().localScale();
  // The same counter as for moves, so one StopMoving ends both kinds of animation.
  const unsigned motion = self->motion_;
  float elapsed = 0;
  while (elapsed < duration) {
    self->transform().SetLocalScale(glm::mix(start, target, std::clamp(elapsed / duration, 0.0f, 1.0f)));
    co_await engine::NextFrameAsync{};
    if (!self || self->motion_ != motion) co_return;
    elapsed += FrameDelta(*self);
  }
  self->transform().SetLocalScale(target);
}

engine::Task<> LeaderboardPlayerSlot::RankRoutine(engine::Ref<LeaderboardPlayerSlot> self, int target, float duration) {
  const int start = self->Rank();
  float elapsed = 0;
  while (elapsed < duration) {
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    // Counting from 12 to 7, halfway gives 9.5, shown as 10; from 12 to 5, halfway gives 8.5,
    // shown as 8. Each step also stores the value, so Rank() returns intermediate ranks until the
    // count ends.
    self->SetRank(static_cast<int>(std::nearbyint(static_cast<float>(start) + static_cast<float>(target - start) * t)));
    co_await engine::NextFrameAsync{};
    if (!self) co_return;
    elapsed += FrameDelta(*self);
  }
  self->SetRank(target);
}

std::string LeaderboardPlayerSlot::RankText() const { return m_RankTxt ? m_RankTxt->text() : std::string(); }
std::string LeaderboardPlayerSlot::NameText() const { return m_PlayerName ? m_PlayerName->text() : std::string(); }
std::string LeaderboardPlayerSlot::ScoreText() const { return m_Score ? m_Score->text() : std::string(); }
Picture LeaderboardPlayerSlot::FlagPicture() const { return m_FlagIcon ? m_FlagIcon->sprite() : nullptr; }

}  // namespace game
