/*
 * Wraps a scene template so that each run first builds the base, then adds the tutorial components
 * and hidden hand pictures to its root.
 */
#include "game/scenes/screens/tutorial_hands.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "game/scenes/kit/interface_kit.hpp"
#include "game/ui/m_tut.hpp"
#include "game/ui/tut_hand_follow.hpp"

namespace game {
namespace {

constexpr int kHands = 3;
// With the pivot at (0.3, 0.9), the fingertip lies 51 from the picture's left edge and 153 above
// its bottom.
constexpr float kHandSize = 170;

}  // namespace

engine::Template WithStackHands(engine::Template base, std::shared_ptr<const GameContent> content) {
  // The template can run after this call has returned, so it owns `base` and shares ownership of
  // `content`.
  return [base = std::move(base), content](engine::Scene& s) -> engine::GameObject& {
    engine::GameObject& root = base(s);
    auto& tut = root.AddComponent<M_Tut>();
    root.AddComponent<TutHandFollow>();
    for (int i = 0; i < kHands; ++i) {
      // The pivot is the fingertip, which is what gets placed on the piece.
      auto& hand = UiPicture(s, root.transform(), "Hand" + std::to_string(i),
                             {{0, 0}, {0, 0}, {0.3f, 0.9f}, {0, 0}, {kHandSize, kHandSize}}, engine::Color::White(),
                             content->handSprite);
      hand.gameObject().SetActive(false);
      tut.Hands.push_back(hand.gameObject().ref());
    }
    return root;
  };
}

}  // namespace game
