// The climb card: an opaque card with its own clipped viewport; rows enter under a top fade.
#include "game/scenes/screens/leaderboard_climb.hpp"

#include "engine/tween/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask_2d.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/leaderboard/leaderboard.hpp"
#include "game/leaderboard/leaderboard_layout_view.hpp"
#include "game/scenes/content/leaderboard_content.hpp"
#include "game/scenes/interface_sounds.hpp"
#include "game/scenes/kit/interface_palette.hpp"
#include "game/scenes/templates/leaderboard_templates.hpp"

namespace game {
namespace {

using namespace palette;

constexpr Vec2 kClimbSize{1000, 1000};
constexpr float kClimbInset = 26;

/// Soft edges over a clipped list, in the colour of the card beneath.
void FadeEdges(Scene& s, Transform& card, const Color& color, float height) {
  UiPicture(s, card, "FadeTop", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, height}}, color, art::FadeDown());
  auto& bottom =
      UiPicture(s, card, "FadeBottom", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, height}}, color, art::FadeDown());
  bottom.transform().SetLocalEulerAngles({0, 0, 180});
}

}  // namespace

engine::Ref<Leaderboard> BuildLeaderboardClimb(Scene& s, Transform& successScreen, const LeaderboardContent& content,
                                               GameObject& nextButton) {
  const float pitch = kLeaderboardRowSize.y + content.data->margin;
  // The driver's object grows in when the climb starts.
  GameObject& climb = UiNode(s, successScreen, "LeaderboardClimb", Top({0, -1110}, kClimbSize));
  climb.transform().SetLocalScale({0, 0, 0});
  auto& card = UiCard(s, climb.transform(), "LeaderboardCard", Centre({0, 0}, kClimbSize), kCardDeep, kCardRadius);
  card.SetRaycastTarget(false);
  // Inset from the card's edges: the row coming in under the top fade is not pressed against
  // the card's rim.
  GameObject& viewport =
      UiNode(s, card.transform(), "Viewport", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, -2 * kClimbInset}});
  viewport.AddComponent<engine::ui::RectMask2D>();
  // Rows are placed by their centres from the container's top: half a row up, the focused
  // column's first pitch is the band where new rivals come in under the fade.
  GameObject& offset =
      UiNode(s, viewport.transform(), "Column",
             {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, kLeaderboardRowSize.y / 2}, {kLeaderboardRowSize.x, 0}});
  GameObject& column = UiNode(s, offset.transform(), "SlotParent",
                              {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {kLeaderboardRowSize.x, 0}});
  FadeEdges(s, viewport.transform(), kCardDeep, pitch * 0.7f);

  auto& view = card.gameObject().AddComponent<LeaderboardLayoutView>();
  view.OnRankPassed = PlayRankSound;
  view.m_SlotParent = column.GetComponentRef<engine::ui::RectTransform>();
  view.m_rankData = content.rankData;
  view.m_SlotScorePrefab = LeaderboardRowTemplate(true);
  view.m_SlotNoScorePrefab = LeaderboardRowTemplate(false);
  view.m_LeaderboardData = content.data;
  view.m_LeaderboardAnimationData = content.animation;
  view.m_PseudoPool = content.pseudoPool;
  view.m_FlagPool = content.flagPool;
  view.NextButton = nextButton.ref();
  nextButton.SetActive(false);

  auto& driver = climb.AddComponent<Leaderboard>();
  driver.playerFlag = content.playerFlag;
  driver.leaderboard = view.ref<LeaderboardLayoutView>();

  // Over the card: a tap while the climb plays ends it at once, so a touch player is not held.
  auto& panel = UiPanel(s, climb.transform(), "LeaderboardPanel", Centre({0, 0}, kClimbSize), Color{1, 1, 1, 0});
  panel.gameObject().AddComponent<engine::ui::Button>().onClick.AddListener(
      [v = view.ref<LeaderboardLayoutView>(), grow = climb.ref()] {
        if (!v || !v->climbing()) return;
        if (grow) engine::Tweens(*v).CompleteAll(grow->transform());
        v->Finish();
      });
  return driver.ref<Leaderboard>();
}

}  // namespace game
