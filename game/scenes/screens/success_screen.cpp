// The success screen: the card, the leaderboard climb that reveals NextButton, and the better-than
// gauge of a won daily level.
#include <memory>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/leaderboard/leaderboard.hpp"
#include "game/levels/m_level.hpp"
#include "game/scenes/kit/interface_palette.hpp"
#include "game/scenes/screens/leaderboard_climb.hpp"
#include "game/scenes/screens/screen_builders.hpp"
#include "game/ui/orientation_switch.hpp"
#include "game/ui/rotate.hpp"
#include "game/ui/screen_owner.hpp"

namespace game {
namespace {

using namespace palette;

// Landscape: the card's height in the left column.
constexpr float kLandscapeCardY = 190;

/// The better-than gauge of a won daily level: a half dial, its needle and the percentage.
void BuildBetterThan(Scene& s, Transform& screen, M_Level& level, OrientationSwitch& orientation) {
  // Inset in the success card under its badge: it takes the place of the card's lines, clear of
  // the badge above and the settings button beside.
  const Vec2 size{630, 250};
  GameObject& panel = UiNode(s, screen, "BetterThanUi", Top({0, -400}, size));
  UiOrient(orientation, panel, Centre({-kLandscapeColumnX, kLandscapeCardY - 40}, size));
  auto& card = UiPanel(s, panel.transform(), "Card", Placement::Fill(), kCardDeep, art::Panel(size, 36));
  card.SetRaycastTarget(false);
  Transform& c = card.transform();
  UiLabel(s, c, "Caption", Centre({0, 90}, {600, 50}), "BETTER THAN", kTypeBody, kSoftInk, TextAlign::Center, true);
  // The dial on the left, the share on the right. Its centre sits 18/146 of its height above
  // its bottom edge.
  const Vec2 dialSize{280, 280.0f * 146 / 256};
  const Vec2 centre{-130, -80};
  UiPicture(s, c, "Dial", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 18.0f / 146}, centre, dialSize}, kInk,
            IconSprite(Icon::Gauge));
  auto& needle = UiPicture(s, c, "BetterThanCursor", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, centre, {115, 20}}, kInk,
                           IconSprite(Icon::Needle));
  needle.transform().SetLocalEulerAngles({0, 180, 90});
  UiPicture(s, c, "Hub", Centre(centre, {38, 38}), kInk, art::Disc());
  auto& percent = UiLabel(s, c, "BetterThanPercentText", Centre({150, -10}, {300, 90}), "50%", kTypeBanner, kGold,
                          TextAlign::Center, true);
  UiLabel(s, c, "Players", Centre({150, -80}, {300, 44}), "OF PLAYERS", kTypeSmall, kFaintInk, TextAlign::Center, true);
  panel.SetActive(false);
  level.widgets().BetterThanUi = panel.ref();
  level.widgets().BetterThanCursor = needle.gameObject().ref();
  level.widgets().BetterThanPercentText = percent.ref<engine::ui::Text>();
}

/// The screen's entrance: the climb starts as the screen opens and shows `next` when it ends.
/// Returns the climb's object.
GameObject& BuildClimbEntrance(InterfaceBuild& b, Transform& screen, GameObject& next) {
  engine::Ref<Leaderboard> climb = BuildLeaderboardClimb(b.scene, screen, *b.content.leaderboard, next);
  climb->climbOwed = [lv = b.level.ref<M_Level>()] {
    return lv && lv->successShown() && lv->state().ReplayNumber == 0;
  };
  // Only on the way in: the climb is not re-entrant, a repeated Show of the open screen must not
  // restart it. Shared, since the owner calls a copy of each listener.
  auto open = std::make_shared<bool>(false);
  b.screens.OnChange([climb, open, lv = b.level.ref<M_Level>(), way = next.ref()](Screen shown) {
    const bool entering = shown == Screen::Success && !*open;
    *open = shown == Screen::Success;
    if (!entering) return;
    // A level played again from the home path is outside the sequence: it earns no points and
    // climbs nothing, and the way on shows at once.
    if (lv && lv->state().ReplayNumber > 0) {
      if (way) way->SetActive(true);
      return;
    }
    if (climb) climb->Enter();
  });
  return climb->gameObject();
}

}  // namespace

void BuildSuccessScreen(InterfaceBuild& b) {
  Scene& s = b.scene;
  Transform& canvas = b.canvas;
  M_Level& level = b.level;
  engine::Ref<M_Level> lv = level.ref<M_Level>();
  // Opaque: the lifted board must not show through the card's screen half cut.
  auto& success = UiPanel(s, canvas, "SuccessScreen", Placement::Fill(), kNight);
  Transform& screen = success.transform();
  // A compact card at the top: the leaderboard climb takes the middle, the next button the bottom.
  auto& card = UiCard(s, screen, "Card", Top({0, -360}, {680, 380}), kCard, kCardRadius);
  Transform& c = card.transform();
  // No stars: nothing in a level measures how well it was solved; the badge says it was.
  // Rays turn slowly behind it.
  auto& rays = UiPicture(s, c, "Rays", Centre({0, 190}, {460, 460}), Faded(kGold, 0.35f), IconSprite(Icon::Rays));
  auto& turn = rays.gameObject().AddComponent<Rotate>();
  turn.eulerAngles = {0, 0, 1};
  turn.speed = 12;
  auto& badge = UiPicture(s, c, "Badge", Centre({0, 190}, {170, 170}), kMint, art::Disc());
  UiPicture(s, badge.transform(), "Check", Centre({0, 0}, {96, 96}), kInk, IconSprite(Icon::Check));
  auto& solved = UiLabel(s, c, "Solved", Centre({0, 20}, {640, 80}), "LEVEL COMPLETE", kTypeLabel, kSoftInk,
                         TextAlign::Center, true);
  auto& info = UiLabel(s, c, "SuccessInfoText", Centre({0, -90}, {640, 120}), "Well done!", kTypeTitle, kGold,
                       TextAlign::Center, true);
  info.gameObject().SetActive(false);
  auto& next = UiFaceButton(s, screen, "NextButton", Bottom({0, 170}, {kButtonWidth, kButtonHeight}), "NEXT", kMint,
                            IconSprite(Icon::Next), [lv] {
                              if (lv) lv->nextButton();
                            });
  if (b.content.leaderboard) {
    GameObject& climb = BuildClimbEntrance(b, screen, next.gameObject());
    UiOrient(b.orientation, climb,
             Centre({kLandscapeColumnX, 0}, climb.GetComponent<engine::ui::RectTransform>()->sizeDelta()));
  }
  BuildBetterThan(s, screen, level, b.orientation);
  // Landscape: the card with NEXT under it on the left, the climb on the right.
  UiOrient(b.orientation, card.gameObject(), Centre({-kLandscapeColumnX, kLandscapeCardY}, {680, 380}));
  // The card's shadow lies just before it.
  UiOrient(b.orientation, screen.GetChild(card.transform().GetSiblingIndex() - 1).gameObject(),
           Centre({-kLandscapeColumnX, kLandscapeCardY - 14}, {692, 392}));
  UiOrient(b.orientation, next.gameObject(), Centre({-kLandscapeColumnX, -300}, {kButtonWidth, kButtonHeight}));
  success.gameObject().SetActive(false);
  b.screens.AddScreen(Screen::Success, success.gameObject().ref());
  level.widgets().SuccessInfoText = info.ref<engine::ui::Text>();
  level.widgets().SolvedText = solved.ref<engine::ui::Text>();
}

}  // namespace game
