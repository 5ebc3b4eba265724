// The success screen: the card with NextButton, and the better-than gauge of a won daily level.
#include "game/scenes/screen_builders.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/levels/m_level.hpp"
#include "game/scenes/interface_palette.hpp"
#include "game/ui/screen_owner.hpp"

namespace game {
namespace {

using namespace palette;

/// The better-than gauge of a won daily level: a half dial, its needle and the percentage.
void BuildBetterThan(Scene& s, Transform& screen, M_Level& level) {
  GameObject& panel = UiNode(s, screen, "BetterThanUi", Centre({0, -560}, {760, 440}));
  auto& card = UiCard(s, panel.transform(), "Card", Centre({0, 0}, {760, 440}), kCard, 56);
  Transform& c = card.transform();
  UiLabel(s, c, "Caption", Centre({0, 178}, {700, 60}), "BETTER THAN", 40, kSoftInk, TextAlign::Center, true);
  // The dial's centre sits 18/146 of its height above its bottom edge.
  const Vec2 dialSize{360, 360.0f * 146 / 256};
  const Vec2 centre{0, -50};
  UiPicture(s, c, "Dial", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 18.0f / 146}, centre, dialSize}, kInk,
            IconSprite(Icon::Gauge));
  auto& needle = UiPicture(s, c, "BetterThanCursor", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, centre, {150, 22}},
                           ColorFromHex("#E9EDF5"), IconSprite(Icon::Needle));
  needle.transform().SetLocalEulerAngles({0, 180, 90});
  UiPicture(s, c, "Hub", Centre(centre, {44, 44}), ColorFromHex("#E9EDF5"), art::Disc());
  auto& percent = UiLabel(s, c, "BetterThanPercentText", Centre({0, -120}, {400, 90}), "50%", 72, kGold,
                          TextAlign::Center, true);
  UiLabel(s, c, "Players", Centre({0, -180}, {700, 50}), "OF PLAYERS", 30, kFaintInk, TextAlign::Center, true);
  panel.SetActive(false);
  level.BetterThanUi = panel.ref();
  level.BetterThanCursor = needle.gameObject().ref();
  level.BetterThanPercentText = percent.ref<engine::ui::Text>();
}

}  // namespace

void BuildSuccessScreen(InterfaceBuild& b) {
  Scene& s = b.scene;
  Transform& canvas = b.canvas;
  M_Level& level = b.level;
  engine::Ref<M_Level> lv = level.ref<M_Level>();
  // Opaque: the lifted board must not show through the card's screen half cut.
  auto& success = UiPanel(s, canvas, "SuccessScreen", Placement::Fill(), Color{0.05f, 0.06f, 0.10f, 1});
  Transform& screen = success.transform();
  auto& card = UiCard(s, screen, "Card", Centre({0, 150}, {880, 760}), kCard, 64);
  Transform& c = card.transform();
  // No stars: nothing in a level measures how well it was solved; the badge says it was.
  auto& badge = UiPicture(s, c, "Badge", Centre({0, 190}, {170, 170}), kMint, art::Disc());
  UiPicture(s, badge.transform(), "Check", Centre({0, 0}, {96, 96}), kInk, IconSprite(Icon::Check));
  auto& solved = UiLabel(s, c, "Solved", Centre({0, 40}, {800, 80}), "LEVEL COMPLETE", 50, kSoftInk,
                         TextAlign::Center, true);
  auto& info = UiLabel(s, c, "SuccessInfoText", Centre({0, -70}, {820, 130}), "Well done!", 96, kGold,
                       TextAlign::Center, true);
  info.gameObject().SetActive(false);
  UiFaceButton(s, c, "NextButton", Centre({0, -260}, {580, 180}), "NEXT", kMint, IconSprite(Icon::Next), [lv] {
    if (lv) lv->nextButton();
  });
  BuildBetterThan(s, screen, level);
  success.gameObject().SetActive(false);
  b.screens.AddScreen(Screen::Success, success.gameObject().ref());
  level.SuccessInfoText = info.ref<engine::ui::Text>();
  level.SolvedText = solved.ref<engine::ui::Text>();
}

}  // namespace game
