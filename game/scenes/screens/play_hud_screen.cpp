// The play HUD: what stays on screen under the menu and the end screens.
#include <algorithm>
#include <string>

#include "engine/core/utf8.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/board/m_input.hpp"
#include "game/levels/level_progress.hpp"
#include "game/levels/m_level.hpp"
#include "game/levels/progression_fill_bar.hpp"
#include "game/levels/store_problem_notice.hpp"
#include "game/scenes/kit/interface_palette.hpp"
#include "game/scenes/screens/screen_builders.hpp"
#include "game/ui/button_gate.hpp"
#include "game/ui/screen_owner.hpp"

namespace game {
namespace {

using namespace palette;

/// A slot of the progress strip: its base disc, then markers 0 … 6, then its number. Every kind's
/// badge sits in the same corner, top right.
engine::ui::Text& BuildStripSlot(Scene& s, Transform& strip, int index) {
  const float x = (static_cast<float>(index) - 1.5f) * 150.0f;
  auto& slot =
      UiPicture(s, strip, "Slot" + std::to_string(index), Centre({x, 0}, {88, 88}), Faded(kInk, 0.10f), art::Disc());
  Transform& t = slot.transform();
  UiPicture(s, t, "CurrentGlow", Centre({0, 0}, {124, 124}), Faded(kCoral, 0.30f), art::Disc());
  UiPicture(s, t, "Current", Centre({0, 0}, {88, 88}), kCoral, art::Disc());
  const struct {
    const char* name;
    Color disc;
    Icon icon;
    Color ink;
  } badges[] = {
      {"BombMarker", kRose, Icon::Bomb, kInk},       {"HardMarker", kFlame, Icon::Flame, kInk},
      {"BonusMarker", kGold, Icon::Star, kCardDeep}, {"MultiMarker", kSky, Icon::Parts, kInk},
      {"UnlockMarker", kMint, Icon::Lock, kInk},
  };
  for (const auto& b : badges) {
    auto& badge = UiPicture(s, t, b.name, Centre({34, 34}, {48, 48}), b.disc, art::Disc());
    UiPicture(s, badge.transform(), "Icon", Centre({0, 0}, {32, 32}), b.ink, IconSprite(b.icon));
  }
  for (int marker = 0; marker <= LevelProgress::kUnlockMarker; ++marker)
    t.GetChild(marker).gameObject().SetActive(false);
  return UiLabel(s, t, "Number", Placement::Fill(), std::to_string(index + 1), kTypeBody, kInk, TextAlign::Center,
                 true);
}

void BuildProgressStrip(Scene& s, Transform& canvas) {
  auto& strip = UiPicture(s, canvas, "LevelProgress", Top({0, -215}, {640, 124}), Faded(kCardDeep, 0.5f),
                          art::Panel({640, 124}, 62));
  auto& progress = strip.gameObject().AddComponent<LevelProgress>();
  for (int i = 0; i < LevelProgress::kSlots; ++i)
    progress.LevelTexts.push_back(BuildStripSlot(s, strip.transform(), i).ref<engine::ui::Text>());
}

/// The part fill bar. Its layout numbers are about its own origin (the bar sits 630 above it);
/// the origin is placed and the whole scaled so that the bar reads well under the strip.
void BuildFillBar(Scene& s, Transform& canvas) {
  GameObject& root = UiNode(s, canvas, "ProgressionFillBar", Centre({0, -310}, {0, 0}));
  root.transform().SetLocalScale({1.5f, 1.5f, 1});
  auto& bar = root.AddComponent<ProgressionFillBar>();
  auto& background =
      UiPicture(s, root.transform(), "FillBarBackground", Centre({0, 630}, {105, 20}), Faded(kCardDeep, 0.7f), nullptr);
  auto& fill = UiPicture(s, root.transform(), "FillBar", Centre({0, 630}, {100, 15}),
                         ProgressionFillBar::kCompletedColor, nullptr);
  fill.SetType(engine::ui::Image::Type::Filled);
  fill.SetFillMethod(engine::render::FillMethod::Horizontal);
  fill.SetFillOrigin(0);  // from the left, where the first part's dot is
  fill.SetFillAmount(0);
  GameObject& dots = UiNode(s, root.transform(), "DotLayer", Centre({-50, 630}, {0, 0}));
  for (int i = 0; i < ProgressionFillBar::kDots; ++i) {
    auto& dot = UiPicture(s, dots.transform(), "Dot" + std::to_string(i), Centre({0, 0}, {46, 46}), kInk, art::Disc());
    UiPicture(s, dot.transform(), "Rim", Centre({0, 0}, {36, 36}), kCardDeep, art::Disc());
    UiPicture(s, dot.transform(), "Mark", Centre({0, 0}, {24, 24}), kPlate, art::Disc());
    dot.gameObject().SetActive(i >= 2);
  }
  dots.transform().GetChild(2).SetLocalPosition({0, 0, 0});
  dots.transform().GetChild(3).SetLocalPosition({bar.DotSpacing, 0, 0});
  background.gameObject().SetActive(false);
  fill.gameObject().SetActive(false);
  dots.SetActive(false);
  bar.fillBar = fill.ref<engine::ui::Image>();
  bar.fillBarBackground = background.ref<engine::ui::Image>();
  bar.DotLayer = dots.ref();
}

/// Why no level could be played, shown where its name was typed: in the empty test-level field,
/// in rose, small enough to fit, until the player types again.
void ShowLevelProblem(const engine::Ref<M_Level>& level, const std::string& reason) {
  engine::ui::InputField* field = level ? level->widgets().InputFieldLevelText.Get() : nullptr;
  auto* text = field ? dynamic_cast<engine::ui::Text*>(field->placeholder()) : nullptr;
  if (!text) return;
  text->SetText(reason);
  text->SetColor(kRose);
  const auto* rect = field->gameObject().GetComponent<engine::ui::RectTransform>();
  const float width = rect ? rect->sizeDelta().x : 480.0f;
  // A glyph of this face is about 0.55 of the font size wide.
  const auto glyphs = static_cast<float>(std::max<std::size_t>(1, engine::CodePointCount(reason)));
  text->SetFontSize(std::min(text->fontSize(), 0.9f * width / (0.55f * glyphs)));
}

/// Where the play header's tool buttons sit: beside the home button (x > 0, from the left-hand
/// corner) or beside the settings button (x < 0, from the right-hand one).
Placement BesideCorner(float x) {
  const Vec2 anchor = x > 0 ? Vec2(0, 1) : Vec2(1, 1);
  return {anchor, anchor, anchor, {x, -kHeaderInset.y}, {kIconButton, kIconButton}};
}

/// The header's own gap between two round buttons.
constexpr float kHeaderButtonGap = 2 * kGridUnit;
/// The level text keeps clear of the buttons on either side of it.
constexpr float kHeaderTextWidth = 1080 - 2 * (kHeaderInset.x + 2 * kIconButton + kHeaderButtonGap);

/// RestartLevelButton beside the home button and UndoButton beside the settings button: pressable
/// only while the level plays; undo greyed while there is nothing to take back, and not in a stack
/// level, whose pieces are dragged back instead.
void BuildPlayTools(InterfaceBuild& b) {
  Scene& s = b.scene;
  engine::Ref<M_Level> lv = b.level.ref<M_Level>();
  engine::Ref<M_Input> in = b.input.ref<M_Input>();
  const float inner = kHeaderInset.x + kIconButton + kHeaderButtonGap;
  const auto face = art::Panel({kIconButton, kIconButton}, 36);
  auto& restart = UiButton(s, b.canvas, "RestartLevelButton", BesideCorner(inner), "", kGlass, face, [lv] {
    if (lv) lv->RestartLevel();
  });
  auto& restartIcon =
      UiPicture(s, restart.transform(), "Icon", Centre({0, 0}, {76, 76}), kInk, IconSprite(Icon::Restart));
  auto& undo = UiButton(s, b.canvas, "UndoButton", BesideCorner(-inner), "", kGlass, face, [in] {
    if (in) in->Undo();
  });
  auto& undoIcon = UiPicture(s, undo.transform(), "Icon", Centre({0, 0}, {76, 76}), kInk, IconSprite(Icon::Undo));
  auto& gate = b.canvas.gameObject().AddComponent<ButtonGate>();
  gate.Add({restart.ref<engine::ui::Button>(), restartIcon.ref<engine::ui::Image>(),
            [lv] { return lv && lv->levelBuilt(); },
            [lv, in] { return lv && in && lv->CanRestartLevel() && in->IsGameStart; }});
  gate.Add({undo.ref<engine::ui::Button>(), undoIcon.ref<engine::ui::Image>(),
            [lv, in] { return lv && lv->levelBuilt() && in && !in->StackControlPart; },
            [in] { return in && in->CanUndo(); }});
}

}  // namespace

engine::GameObject& BuildHomeButton(InterfaceBuild& b, Transform& parent, const std::string& name) {
  engine::Ref<M_Level> lv = b.level.ref<M_Level>();
  auto& home = UiButton(b.scene, parent, name, {{0, 1}, {0, 1}, {0, 1}, {36, -30}, {kIconButton, kIconButton}}, "",
                        kGlass, art::Panel({kIconButton, kIconButton}, 36), [lv] {
                          if (lv) lv->HomeButtonFunc();
                        });
  UiPicture(b.scene, home.transform(), "Icon", Centre({0, 2}, {72, 72}), kInk, b.content.homeSprite);
  home.gameObject().SetActive(false);
  return home.gameObject();
}

void BuildPlayHud(InterfaceBuild& b) {
  Scene& s = b.scene;
  Transform& canvas = b.canvas;
  M_Level& level = b.level;
  M_Input& input = b.input;
  b.screens.AddScreen(Screen::Play, nullptr);
  engine::Ref<M_Level> lv = level.ref<M_Level>();
  // A step under the title size, so that "DAILY LEVEL" stands clear of the buttons beside it.
  auto& levelText = UiLabel(s, canvas, "LevelText", Top({0, -90}, {kHeaderTextWidth, 110}), "LEVEL 1", kTypeHeading,
                            kInk, TextAlign::Center, true);
  level.widgets().LevelText = levelText.ref<engine::ui::Text>();

  level.widgets().HomeButton = BuildHomeButton(b, canvas, "HomeButton").ref();
  BuildPlayTools(b);
  level.widgets().ShowLevelProblem = [lv](const std::string& reason) { ShowLevelProblem(lv, reason); };

  // Daily levels hide the strip; the countdown takes its place.
  auto& timer = UiLabel(s, canvas, "TimeTextForDaily", Top({30, -215}, {260, 100}), "05:00", kTypeTitle, kGold,
                        TextAlign::Center, true);
  UiPicture(s, timer.transform(), "Clock", {{0, 0.5f}, {0, 0.5f}, {1, 0.5f}, {-6, 3}, {58, 58}}, kGold,
            IconSprite(Icon::Clock));
  timer.gameObject().SetActive(false);
  level.widgets().TimeTextForDaily = timer.ref<engine::ui::Text>();

  BuildProgressStrip(s, canvas);
  BuildFillBar(s, canvas);

  // The move-limit bar of hard levels; its moving part slides in from below.
  GameObject& bar = UiNode(s, canvas, "HardLevelBar", Bottom({0, 120}, {520, 150}));
  GameObject& mover = UiNode(s, bar.transform(), "Mover", Centre({0, 0}, {520, 150}));
  auto& card = UiCard(s, mover.transform(), "Card", Centre({0, 0}, {520, 150}), kCard, kCardRadius);
  card.SetRaycastTarget(false);
  auto& flame = UiPicture(s, card.transform(), "FlameBadge", Centre({-190, 0}, {84, 84}), kFlame, art::Disc());
  UiPicture(s, flame.transform(), "Flame", Centre({0, 2}, {52, 52}), kInk, IconSprite(Icon::Flame));
  UiLabel(s, card.transform(), "MovesCaption", Centre({-30, 0}, {220, 80}), "MOVES", kTypeLabel, kSoftInk,
          TextAlign::Center, true);
  auto& moves = UiLabel(s, card.transform(), "MoveText", Centre({160, 0}, {180, 120}), "0", kTypeBanner, kGold,
                        TextAlign::Center, true);
  bar.SetActive(false);
  input.hardLevel.HardLevelBar = bar.ref();
  input.hardLevel.HardLevelBarMoveObject = mover.ref();
  input.hardLevel.MoveText = moves.ref<engine::ui::Text>();

  GameObject& bombInfo = UiNode(s, canvas, "BombInfo", Top({0, -440}, {860, 170}));
  auto& bombCard = UiCard(s, bombInfo.transform(), "Card", Centre({0, 0}, {860, 170}), kCard, kCardRadius);
  bombCard.SetRaycastTarget(false);
  Transform& bc = bombCard.transform();
  auto& badge =
      UiPicture(s, bc, "Badge", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {100, 0}, {116, 116}}, kRose, art::Disc());
  UiPicture(s, badge.transform(), "Bomb", Centre({2, -2}, {84, 84}), kInk, IconSprite(Icon::Bomb));
  UiLabel(s, bc, "BombInfoTitle", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {80, 32}, {-200, 60}}, "WATCH FOR BOMBS",
          kTypeLabel, kRose, TextAlign::Left, true);
  UiLabel(s, bc, "BombInfoText", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {80, -30}, {-200, 56}},
          "switching one on ends the level", kTypeBody, kSoftInk, TextAlign::Left);
  bombInfo.SetActive(false);
  level.widgets().BombInfo = bombInfo.ref();

  GameObject& notice = UiNode(s, canvas, "StoreProblemNotice", Bottom({0, 300}, {960, 110}));
  auto& noticeCard = UiCard(s, notice.transform(), "Card", Placement::Fill(), kCard, kCardRadius);
  noticeCard.SetRaycastTarget(false);
  UiLabel(s, noticeCard.transform(), "Text", Placement::Fill(), StoreProblemNotice::kText, kTypeSmall, kRose,
          TextAlign::Center);
  notice.SetActive(false);
  canvas.gameObject().AddComponent<StoreProblemNotice>().Banner = notice.ref();
}

}  // namespace game
