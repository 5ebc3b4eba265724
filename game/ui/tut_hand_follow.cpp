/*
 * Start gives the hands a looping scale tween, and LateUpdate then moves the visible ones to their
 * pieces' screen positions. Scale and position are driven separately, so the press goes on while a
 * hand follows.
 */
#include "game/ui/tut_hand_follow.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/ui/m_tut.hpp"

namespace game {

void TutHandFollow::Start() {
  const M_Tut* tut = gameObject().GetComponent<M_Tut>();
  if (!tut) return;
  // A full press takes 0.9 s: 0.45 s down to 0.86 and 0.45 s back.
  for (const auto& hand : tut->Hands)
    if (hand)
      engine::Tweens(*this)
          .Scale(hand->transform(), {0.86f, 0.86f, 1}, 0.45f)
          .SetEase(engine::EaseType::InOutSine)
          .SetLoops(-1, engine::LoopType::Yoyo);
}

void TutHandFollow::LateUpdate() {
  const M_Tut* tut = gameObject().GetComponent<M_Tut>();
  const engine::render::Camera* cam = engine::render::Camera::Main(scene());
  if (!tut || !cam) return;
  // Hands and pieces pair by index; with three hands and two pieces, the third hand is not moved.
  const std::size_t n = std::min(tut->Hands.size(), tut->StackObjects.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto& hand = tut->Hands[i];
    const auto& piece = tut->StackObjects[i];
    if (!hand || !piece || !hand->activeSelf()) continue;
    const engine::Vec3 screen = cam->WorldToScreenPoint(piece->transform().position());
    // Drops the depth that WorldToScreenPoint returns, keeping the hand at z 0.
    hand->transform().SetPosition({screen.x, screen.y, 0});
  }
}

}  // namespace game
