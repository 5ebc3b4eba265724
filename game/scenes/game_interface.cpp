// The game scene's interface: the HUD with its progress displays, the menu and the two end screens.
#include "game/scenes/game_interface.hpp"

#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/board/m_input.hpp"
#include "game/levels/level_progress.hpp"
#include "game/levels/m_level.hpp"
#include "game/levels/progression_fill_bar.hpp"
#include "game/scenes/footer_menu.hpp"
#include "game/scenes/interface_art.hpp"
#include "game/scenes/interface_kit.hpp"
#include "game/scenes/palette.hpp"
#include "game/ui/rotate.hpp"

namespace game {
namespace {

using engine::Color;
using engine::ColorFromHex;
using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vec2;
using engine::render::TextAlign;
using art::Icon;
using art::IconSprite;

using namespace palette;

// A Placement lists lower anchor, upper anchor, pivot, position and size. These three helpers pin
// the rectangle's own centre to the middle of the parent's top edge, to its centre or to the
// middle of its bottom edge, with y growing upwards. Top therefore takes a negative y: {0, -90}
// with a height of 110 covers 35 to 145 below the edge.
Placement Top(Vec2 position, Vec2 size) { return {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, position, size}; }
Placement Centre(Vec2 position, Vec2 size) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size}; }
Placement Bottom(Vec2 position, Vec2 size) { return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, position, size}; }

// The menu panel is left active, unlike the two end screens, so it covers the board when the scene
// opens. The title, play button and test row are children of the home page and so show and hide
// together with it.
void BuildMenu(Scene& s, Transform& canvas, const GameContent& c, M_Level& level) {
  engine::Ref<M_Level> lv = level.ref<M_Level>();
  // Nearly opaque: the path reads over a calm background, the board only a hint behind it.
  auto& menu = UiPanel(s, canvas, "MenuCanvas", Placement::Fill(), Color{kShade.r, kShade.g, kShade.b, 0.96f});
  // The pages behind the footer: the title, the play button and the test-level row go on the
  // home page above the path.
  Transform& m = *BuildFooterMenu(s, menu.transform(), c).home;
  UiLabel(s, m, "Title", Top({0, -125}, {1000, 150}), "gridlight", 110, kInk, TextAlign::Center, true);
  UiLabel(s, m, "Tagline", Top({0, -215}, {1000, 60}), "switch the cells, satisfy every clue", 38, kSoftInk);
  // Heights here count from the page's bottom, which is the footer's top. The button covers 245 to
  // 415 and the path's view starts at 420, so a taller or higher button would run into the path.
  UiFaceButton(s, m, "PlayButton", Bottom({0, 330}, {600, 170}), "PLAY", kCoral, IconSprite(Icon::Play), [lv] {
    if (lv) lv->GameStartButton();
  });

  // The test-level field: a designer types a level name and tries it.
  UiLabel(s, m, "TestLevelCaption", Bottom({0, 205}, {800, 44}), "TRY A LEVEL FILE", 28, kFaintInk,
          TextAlign::Center, true);
  // The field covers x from -340 to 140 and its button 160 to 330, which leaves a gap of 20
  // between them. Widen one and the other has to move.
  auto& field = UiPanel(s, m, "TestLevelField", Bottom({-100, 122}, {480, 96}), Color{1, 1, 1, 0.12f},
                        art::Panel({480, 96}, 28));
  // The typed text and the placeholder fill the same rectangle, so they are separate labels that
  // the input field is told apart by the two setters below.
  auto& fieldText = UiLabel(s, field.transform(), "Text", Placement::Fill(), "", 44, kInk, TextAlign::Center);
  auto& placeholder = UiLabel(s, field.transform(), "Placeholder", Placement::Fill(), "level name", 44,
                              Color{1, 1, 1, 0.4f}, TextAlign::Center);
  auto& input = field.gameObject().AddComponent<engine::ui::InputField>();
  input.SetTargetGraphic(&field);
  input.SetTextComponent(&fieldText);
  input.SetPlaceholder(&placeholder);
  input.SetCharacterLimit(40);
  // The button's callback passes no text along, so the level is given the field itself.
  level.InputFieldLevelText = input.ref<engine::ui::InputField>();
  UiFaceButton(s, m, "TestLevelButton", Bottom({245, 122}, {170, 96}), "TRY", kSky, nullptr, [lv] {
    if (lv) lv->TMPInputFieldTest();
  });
  level.MenuCanvas = menu.gameObject().ref();
}

/// A slot of the progress strip: its base disc, then markers 0 … 4, then its number.
engine::ui::Text& BuildStripSlot(Scene& s, Transform& strip, int index) {
  // 1.5 is the middle of the indices 0 to 3, so four slots land at -225, -75, 75 and 225, even
  // about the strip's centre. Another number of slots needs another offset, and perhaps a wider
  // strip.
  const float x = (static_cast<float>(index) - 1.5f) * 150.0f;
  auto& slot = UiPicture(s, strip, "Slot" + std::to_string(index), Centre({x, 0}, {88, 88}), Color{1, 1, 1, 0.10f},
                         art::Disc());
  Transform& t = slot.transform();
  // From here to BonusMarker the order of creation is the marker's child index: glow 0, current 1,
  // bomb 2, hard 3, bonus 4. It is the drawing order too: the 124 glow lies under the 88 disc and
  // shows as a ring 18 wide.
  UiPicture(s, t, "CurrentGlow", Centre({0, 0}, {124, 124}), Color{kCoral.r, kCoral.g, kCoral.b, 0.30f}, art::Disc());
  UiPicture(s, t, "Current", Centre({0, 0}, {88, 88}), kCoral, art::Disc());
  // Bomb, hard and bonus each take a corner of their own, so they can show together. Each picture
  // is a child of its marker and disappears with it.
  auto& bomb = UiPicture(s, t, "BombMarker", Centre({34, 34}, {48, 48}), kRose, art::Disc());
  UiPicture(s, bomb.transform(), "Bomb", Centre({1, -1}, {36, 36}), kInk, IconSprite(Icon::Bomb));
  auto& hard = UiPicture(s, t, "HardMarker", Centre({-34, 34}, {46, 46}), ColorFromHex("#E8604C"), art::Disc());
  UiPicture(s, hard.transform(), "Flame", Centre({0, 1}, {30, 30}), kInk, IconSprite(Icon::Flame));
  auto& bonus = UiPicture(s, t, "BonusMarker", Centre({34, -34}, {46, 46}), kGold, art::Disc());
  UiPicture(s, bonus.transform(), "Star", Centre({0, 0}, {30, 30}), kCardDeep, IconSprite(Icon::Star));
  // Goes by child index, so a marker added above has to raise this count. The number is created
  // afterwards as child 5 and stays visible.
  for (int marker = 0; marker < 5; ++marker) t.GetChild(marker).gameObject().SetActive(false);
  return UiLabel(s, t, "Number", Placement::Fill(), std::to_string(index + 1), 40, kInk, TextAlign::Center, true);
}

// The component receives just the number labels, pushed in slot order, so LevelTexts[i] belongs to
// Slot i. The markers are that label's siblings, in the order BuildStripSlot fixes.
void BuildProgressStrip(Scene& s, Transform& canvas) {
  auto& strip = UiPicture(s, canvas, "LevelProgress", Top({0, -215}, {640, 124}), Color{0, 0, 0, 0.28f},
                          art::Panel({640, 124}, 62));
  auto& progress = strip.gameObject().AddComponent<LevelProgress>();
  for (int i = 0; i < LevelProgress::kSlots; ++i)
    progress.LevelTexts.push_back(BuildStripSlot(s, strip.transform(), i).ref<engine::ui::Text>());
}

/// The part fill bar. Its layout numbers are about its own origin (the bar sits 630 above it);
/// the origin is placed and the whole scaled so that the bar reads well under the strip.
void BuildFillBar(Scene& s, Transform& canvas) {
  // With the scale of 1.5 the bar's 630 becomes 945, and 945 - 310 puts it 635 above the canvas
  // centre. On a canvas 1920 high that is 325 below the top, while the strip ends at 277. Changing
  // the scale moves the bar as well as resizing it, so the origin must be adjusted with it.
  GameObject& root = UiNode(s, canvas, "ProgressionFillBar", Centre({0, -310}, {0, 0}));
  root.transform().SetLocalScale({1.5f, 1.5f, 1});
  auto& bar = root.AddComponent<ProgressionFillBar>();
  // Created before the fill so that it lies beneath, and 5 larger each way, which leaves a border
  // of 2.5 all round.
  auto& background = UiPicture(s, root.transform(), "FillBarBackground", Centre({0, 630}, {105, 20}),
                               Color{0, 0, 0, 0.45f}, nullptr);
  auto& fill = UiPicture(s, root.transform(), "FillBar", Centre({0, 630}, {100, 15}), ProgressionFillBar::kCompletedColor,
                         nullptr);
  // The fill amount counts only for a filled image, so the type is set first; an amount of 0 then
  // draws nothing of the bar.
  fill.SetType(engine::ui::Image::Type::Filled);
  fill.SetFillMethod(engine::render::FillMethod::Horizontal);
  fill.SetFillOrigin(1);  // from the right, where the first dot is
  fill.SetFillAmount(0);
  // -50 is half the fill's width of 100, so a dot at local x 0 sits on the left end of the bar.
  GameObject& dots = UiNode(s, root.transform(), "DotLayer", Centre({-50, 630}, {0, 0}));
  for (int i = 0; i < ProgressionFillBar::kDots; ++i) {
    // Three discs of 46, 36 and 24 make one dot: an outer ring 5 wide, a dark ring 6 wide and the
    // mark in the middle.
    auto& dot = UiPicture(s, dots.transform(), "Dot" + std::to_string(i), Centre({0, 0}, {46, 46}), kInk, art::Disc());
    UiPicture(s, dot.transform(), "Rim", Centre({0, 0}, {36, 36}), kCardDeep, art::Disc());
    UiPicture(s, dot.transform(), "Mark", Centre({0, 0}, {24, 24}), Color{0.42f, 0.46f, 0.58f, 1}, art::Disc());
    // The first two dots start switched off. Dots 2 and 3 are the pair laid out below, one
    // DotSpacing apart, so kDots has to be at least 4 for those GetChild calls.
    dot.gameObject().SetActive(i >= 2);
  }
  dots.transform().GetChild(2).SetLocalPosition({0, 0, 0});
  dots.transform().GetChild(3).SetLocalPosition({bar.DotSpacing, 0, 0});
  // The root, which carries the component, stays active; its three visible parts are switched off
  // one by one instead. Whoever shows the bar has to switch on all three.
  background.gameObject().SetActive(false);
  fill.gameObject().SetActive(false);
  dots.SetActive(false);
  bar.fillBar = fill.ref<engine::ui::Image>();
  bar.fillBarBackground = background.ref<engine::ui::Image>();
  bar.DotLayer = dots.ref();
}

// Builds the parts shown during play. Those that depend on the kind of level start hidden, and the
// level or the board controller gets references to switch them on and fill them in.
void BuildHud(Scene& s, Transform& canvas, const GameContent& c, M_Level& level, M_Input& input) {
  engine::Ref<M_Level> lv = level.ref<M_Level>();
  auto& levelText = UiLabel(s, canvas, "LevelText", Top({0, -90}, {640, 110}), "LEVEL 1", 62, kInk,
                            TextAlign::Center, true);
  level.LevelText = levelText.ref<engine::ui::Text>();

  // The pivot is the top left corner, so the position is that corner: the button covers 36 to 160
  // from the left and 30 to 154 from the top.
  auto& home = UiButton(s, canvas, "HomeButton", {{0, 1}, {0, 1}, {0, 1}, {36, -30}, {124, 124}}, "",
                        Color{1, 1, 1, 0.14f}, art::Panel({124, 124}, 36), [lv] {
                          if (lv) lv->HomeButtonFunc();
                        });
  UiPicture(s, home.transform(), "Icon", Centre({0, 2}, {72, 72}), kInk, c.homeSprite);
  home.gameObject().SetActive(false);
  level.HomeButton = home.gameObject().ref();

  // Daily levels hide the strip; the countdown takes its place.
  auto& timer = UiLabel(s, canvas, "TimeTextForDaily", Top({30, -215}, {260, 100}), "05:00", 62, kGold,
                        TextAlign::Center, true);
  // Anchored to the label's left edge by its own right edge, so it ends 6 before the label and
  // hides with it. The label is shifted right by 30 to make up for this: clock and label together
  // cover x from -164 to 160, nearly centred.
  UiPicture(s, timer.transform(), "Clock", {{0, 0.5f}, {0, 0.5f}, {1, 0.5f}, {-6, 3}, {58, 58}}, kGold,
            IconSprite(Icon::Clock));
  timer.gameObject().SetActive(false);
  level.TimeTextForDaily = timer.ref<engine::ui::Text>();

  BuildProgressStrip(s, canvas);
  BuildFillBar(s, canvas);

  // The move-limit bar of hard levels; its moving part slides in from below.
  GameObject& bar = UiNode(s, canvas, "HardLevelBar", Bottom({0, 120}, {520, 150}));
  // A node apart from the bar, so that the slide can change the mover's position while the bar
  // keeps its place on the canvas and serves as the on and off switch.
  GameObject& mover = UiNode(s, bar.transform(), "Mover", Centre({0, 0}, {520, 150}));
  auto& card = UiCard(s, mover.transform(), "Card", Centre({0, 0}, {520, 150}), kCard, 44);
  // The card lies over the board, so it must let touches through to what is beneath.
  card.SetRaycastTarget(false);
  auto& flame = UiPicture(s, card.transform(), "FlameBadge", Centre({-190, 0}, {84, 84}), ColorFromHex("#E8604C"),
                          art::Disc());
  UiPicture(s, flame.transform(), "Flame", Centre({0, 2}, {52, 52}), kInk, IconSprite(Icon::Flame));
  UiLabel(s, card.transform(), "MovesCaption", Centre({-30, 0}, {220, 80}), "MOVES", 44, kSoftInk,
          TextAlign::Center, true);
  auto& moves = UiLabel(s, card.transform(), "MoveText", Centre({160, 0}, {180, 120}), "0", 84, kGold,
                        TextAlign::Center, true);
  bar.SetActive(false);
  // These three go to the board controller, not to the level as the rest of the HUD does.
  input.hardLevel.HardLevelBar = bar.ref();
  input.hardLevel.HardLevelBarMoveObject = mover.ref();
  input.hardLevel.MoveText = moves.ref<engine::ui::Text>();

  GameObject& bombInfo = UiNode(s, canvas, "BombInfo", Top({0, -440}, {860, 170}));
  auto& bombCard = UiCard(s, bombInfo.transform(), "Card", Centre({0, 0}, {860, 170}), kCard, 48);
  bombCard.SetRaycastTarget(false);
  Transform& bc = bombCard.transform();
  // Anchored to the card's left edge with its centre 100 in, so it covers 42 to 158.
  auto& badge = UiPicture(s, bc, "Badge", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {100, 0}, {116, 116}}, kRose,
                          art::Disc());
  UiPicture(s, badge.transform(), "Bomb", Centre({2, -2}, {84, 84}), kInk, IconSprite(Icon::Bomb));
  // The anchors stretch across the card, so the size is a difference: 860 - 200 gives a width of
  // 660. Shifted by 80, the text runs from 180 to 840, clear of the badge. The line below uses the
  // same numbers, so both start at the same x.
  UiLabel(s, bc, "BombInfoTitle", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {80, 32}, {-200, 60}}, "WATCH FOR BOMBS", 46,
          kRose, TextAlign::Left, true);
  UiLabel(s, bc, "BombInfoText", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {80, -30}, {-200, 56}},
          "switching one on ends the level", 38, kSoftInk, TextAlign::Left);
  bombInfo.SetActive(false);
  level.BombInfo = bombInfo.ref();
}

/// Three stars over the success card.
void BuildStars(Scene& s, Transform& card) {
  // Rays turning slowly behind the middle star.
  auto& rays = UiPicture(s, card, "Rays", Centre({0, 205}, {460, 460}), Color{kGold.r, kGold.g, kGold.b, 0.35f},
                         IconSprite(Icon::Rays));
  // The turn is about z alone, so the rays stay flat on the screen.
  auto& turn = rays.gameObject().AddComponent<Rotate>();
  turn.eulerAngles = {0, 0, 1};
  turn.speed = 12;
  // The three arrays are read with one index. The middle star is larger, sits 30 higher and shares
  // its centre, {0, 205}, with the rays; the outer two leave a gap of 26 on each side of it.
  const float xs[] = {-160, 0, 160};
  const float ys[] = {175, 205, 175};
  const float sizes[] = {118, 150, 118};
  for (int i = 0; i < 3; ++i)
    UiPicture(s, card, "Star" + std::to_string(i), Centre({xs[i], ys[i]}, {sizes[i], sizes[i]}), kGold,
              IconSprite(Icon::Star));
}

/// The better-than gauge of a won daily level: a half dial, its needle and the percentage.
void BuildBetterThan(Scene& s, Transform& screen, M_Level& level) {
  // Placed about the screen's centre, not the success card's. It covers y from -780 to -340 and
  // the success card ends at -230, so 110 stays free between them.
  GameObject& panel = UiNode(s, screen, "BetterThanUi", Centre({0, -560}, {760, 440}));
  auto& card = UiCard(s, panel.transform(), "Card", Centre({0, 0}, {760, 440}), kCard, 56);
  Transform& c = card.transform();
  UiLabel(s, c, "Caption", Centre({0, 178}, {700, 60}), "BETTER THAN", 40, kSoftInk, TextAlign::Center, true);
  // The dial's centre sits 18/146 of its height above its bottom edge.
  const Vec2 dialSize{360, 360.0f * 146 / 256};
  // The dial, the needle and the hub all use this point, so the gauge moves as one when it
  // changes.
  const Vec2 centre{0, -50};
  // The pivot puts the dial's own centre on the shared point. The picture is about 205 high, so
  // some 25 of it hang below that point, to about -75, which is where the percentage's box begins.
  UiPicture(s, c, "Dial", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 18.0f / 146}, centre, dialSize}, kInk,
            IconSprite(Icon::Gauge));
  // The pivot is the middle of the needle's left end, so rotating it swings the needle about the
  // dial's centre.
  auto& needle = UiPicture(s, c, "BetterThanCursor", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, centre, {150, 22}},
                           ColorFromHex("#E9EDF5"), IconSprite(Icon::Needle));
  needle.transform().SetLocalEulerAngles({0, 180, 90});
  // Created after the needle so that it covers the needle's end, being 44 wide against a thickness
  // of 22.
  UiPicture(s, c, "Hub", Centre(centre, {44, 44}), ColorFromHex("#E9EDF5"), art::Disc());
  auto& percent = UiLabel(s, c, "BetterThanPercentText", Centre({0, -120}, {400, 90}), "50%", 72, kGold,
                          TextAlign::Center, true);
  UiLabel(s, c, "Players", Centre({0, -180}, {700, 50}), "OF PLAYERS", 30, kFaintInk, TextAlign::Center, true);
  // Hidden separately from the screen that holds it, so showing the success screen alone does not
  // bring up the gauge.
  panel.SetActive(false);
  level.BetterThanUi = panel.ref();
  level.BetterThanCursor = needle.gameObject().ref();
  level.BetterThanPercentText = percent.ref<engine::ui::Text>();
}

// Two parts are hidden inside the hidden screen, the message and the gauge, and each needs
// switching on by itself after the screen is shown. The backdrop is partly transparent, so the
// solved board stays visible behind the card.
void BuildSuccessScreen(Scene& s, Transform& canvas, M_Level& level) {
  engine::Ref<M_Level> lv = level.ref<M_Level>();
  auto& success = UiPanel(s, canvas, "SuccessScreen", Placement::Fill(), Color{0.05f, 0.06f, 0.10f, 0.62f});
  Transform& screen = success.transform();
  auto& card = UiCard(s, screen, "Card", Centre({0, 150}, {880, 760}), kCard, 64);
  Transform& c = card.transform();
  BuildStars(s, c);
  UiLabel(s, c, "Solved", Centre({0, 40}, {800, 80}), "LEVEL COMPLETE", 50, kSoftInk, TextAlign::Center, true);
  auto& info = UiLabel(s, c, "SuccessInfoText", Centre({0, -70}, {820, 130}), "Well done!", 96, kGold,
                       TextAlign::Center, true);
  info.gameObject().SetActive(false);
  UiFaceButton(s, c, "NextButton", Centre({0, -260}, {580, 180}), "NEXT", kMint, IconSprite(Icon::Next), [lv] {
    // The callback keeps a reference, not the level itself, and does nothing when that is empty.
    if (lv) lv->nextButton();
  });
  BuildBetterThan(s, screen, level);
  success.gameObject().SetActive(false);
  level.SuccessScreen = success.gameObject().ref();
  level.SuccessInfoText = info.ref<engine::ui::Text>();
}

// Hands the level both the hidden screen and the reason label, so the level can set the text and
// then show the screen.
void BuildFailScreen(Scene& s, Transform& canvas, M_Level& level) {
  engine::Ref<M_Level> lv = level.ref<M_Level>();
  auto& fail = UiPanel(s, canvas, "FailScreen", Placement::Fill(), Color{0.10f, 0.04f, 0.07f, 0.66f});
  auto& card = UiCard(s, fail.transform(), "Card", Centre({0, 60}, {880, 760}), kCard, 64);
  Transform& c = card.transform();
  auto& badge = UiPicture(s, c, "Badge", Centre({0, 200}, {170, 170}), kBombRed, art::Disc());
  UiPicture(s, badge.transform(), "Cross", Centre({0, 0}, {96, 96}), kInk, IconSprite(Icon::Cross));
  UiLabel(s, c, "Failed", Centre({0, 50}, {800, 80}), "LEVEL FAILED", 50, kSoftInk, TextAlign::Center, true);
  auto& reason = UiLabel(s, c, "FailInfoText", Centre({0, -60}, {820, 120}), "So close!", 80, kRose,
                         TextAlign::Center, true);
  UiFaceButton(s, c, "RestartButton", Centre({0, -250}, {580, 180}), "TRY AGAIN", kCoral,
               IconSprite(Icon::Restart), [lv] {
                 if (lv) lv->restartButton();
               });
  fail.gameObject().SetActive(false);
  level.FailScreen = fail.gameObject().ref();
  level.FailInfoText = reason.ref<engine::ui::Text>();
}

}  // namespace

// Siblings draw in the order they are created: the HUD lies lowest, the menu covers it, and the
// end screens come over both. The level and the input must exist already, because the builders
// write references into their fields.
void BuildGameInterface(Scene& s, const GameContent& c, M_Level& level, M_Input& input) {
  GameObject& root = s.CreateObject("Canvas");
  root.AddComponent<engine::ui::RectTransform>();
  root.AddComponent<engine::ui::Canvas>();
  Transform& canvas = root.transform();
  BuildHud(s, canvas, c, level, input);
  BuildMenu(s, canvas, c, level);
  BuildSuccessScreen(s, canvas, level);
  BuildFailScreen(s, canvas, level);
}

}  // namespace game
