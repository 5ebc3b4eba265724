#include "game/scenes/game_interface.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/board/m_input.hpp"
#include "game/levels/m_level.hpp"
#include "game/scenes/interface_kit.hpp"

namespace game {
namespace {

using engine::Color;
using engine::ColorFromHex;
using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vec2;
using engine::render::TextAlign;

const Color kInk = Color::White();
const Color kShade{0.07f, 0.08f, 0.13f, 0.82f};
const Color kCard{0.14f, 0.16f, 0.25f, 0.96f};

Placement Top(Vec2 position, Vec2 size) { return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, position, size}; }
Placement Centre(Vec2 position, Vec2 size) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size}; }
Placement Bottom(Vec2 position, Vec2 size) { return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, position, size}; }

void BuildMenu(Scene& s, Transform& canvas, const GameContent& c, M_Level& level) {
  engine::Ref<M_Level> lv = level.ref<M_Level>();
  auto& menu = UiPanel(s, canvas, "MenuCanvas", Placement::Fill(), kShade);
  Transform& m = menu.transform();
  UiLabel(s, m, "Title", Centre({0, 430}, {1000, 200}), "gridlight", 150, kInk, TextAlign::Center, true);
  UiLabel(s, m, "Tagline", Centre({0, 300}, {1000, 90}), "switch the cells, satisfy every clue", 46,
          Color{0.8f, 0.84f, 0.95f, 1});
  UiButton(s, m, "PlayButton", Centre({0, -40}, {560, 180}), "PLAY", ColorFromHex("#FF8A5B"), c.roundedSprite,
           [lv] {
             if (lv) lv->GameStartButton();
           });

  // The test-level field: a designer types a level name and tries it.
  auto& field = UiPanel(s, m, "TestLevelField", Bottom({-110, 120}, {560, 110}), Color{1, 1, 1, 0.16f},
                        c.roundedSprite);
  auto& fieldText = UiLabel(s, field.transform(), "Text", Placement::Fill(), "", 44, kInk, TextAlign::Center);
  auto& placeholder = UiLabel(s, field.transform(), "Placeholder", Placement::Fill(), "level name", 44,
                              Color{1, 1, 1, 0.45f}, TextAlign::Center);
  auto& input = field.gameObject().AddComponent<engine::ui::InputField>();
  input.SetTargetGraphic(&field);
  input.SetTextComponent(&fieldText);
  input.SetPlaceholder(&placeholder);
  input.SetCharacterLimit(40);
  level.InputFieldLevelText = input.ref<engine::ui::InputField>();
  UiButton(s, m, "TestLevelButton", Bottom({230, 120}, {200, 110}), "TRY", ColorFromHex("#4FA3D9"),
           c.roundedSprite, [lv] {
             if (lv) lv->TMPInputFieldTest();
           });
  level.MenuCanvas = menu.gameObject().ref();
}

void BuildHud(Scene& s, Transform& canvas, const GameContent& c, M_Level& level, M_Input& input) {
  engine::Ref<M_Level> lv = level.ref<M_Level>();
  auto& levelText = UiLabel(s, canvas, "LevelText", Top({0, -70}, {800, 110}), "LEVEL 1", 64, kInk,
                            TextAlign::Center, true);
  level.LevelText = levelText.ref<engine::ui::Text>();

  auto& home = UiButton(s, canvas, "HomeButton", {{0, 1}, {0, 1}, {0, 1}, {40, -50}, {140, 140}}, "",
                        Color{1, 1, 1, 0.18f}, c.roundedSprite, [lv] {
                          if (lv) lv->HomeButtonFunc();
                        });
  UiPanel(s, home.transform(), "Icon", Centre({0, 0}, {84, 84}), kInk, c.homeSprite).SetRaycastTarget(false);
  home.gameObject().SetActive(false);
  level.HomeButton = home.gameObject().ref();

  auto& timer = UiLabel(s, canvas, "TimeTextForDaily", {{1, 1}, {1, 1}, {1, 1}, {-50, -70}, {260, 110}}, "05:00",
                        60, ColorFromHex("#FFD166"), TextAlign::Right, true);
  timer.gameObject().SetActive(false);
  level.TimeTextForDaily = timer.ref<engine::ui::Text>();

  // The move-limit bar of hard levels; its moving part slides in from below.
  GameObject& bar = UiNode(s, canvas, "HardLevelBar", Bottom({0, 70}, {520, 150}));
  auto& mover = UiPanel(s, bar.transform(), "Mover", Centre({0, 0}, {520, 150}), kCard, c.roundedSprite);
  UiLabel(s, mover.transform(), "MovesCaption", Centre({-110, 0}, {260, 80}), "MOVES", 44,
          Color{0.8f, 0.84f, 0.95f, 1}, TextAlign::Center, true);
  auto& moves = UiLabel(s, mover.transform(), "MoveText", Centre({130, 0}, {200, 110}), "0", 80,
                        ColorFromHex("#FFD166"), TextAlign::Center, true);
  bar.SetActive(false);
  input.hardLevel.HardLevelBar = bar.ref();
  input.hardLevel.HardLevelBarMoveObject = mover.gameObject().ref();
  input.hardLevel.MoveText = moves.ref<engine::ui::Text>();

  auto& bombInfo = UiPanel(s, canvas, "BombInfo", Top({0, -210}, {900, 130}), kCard, c.roundedSprite);
  UiLabel(s, bombInfo.transform(), "BombInfoText", Placement::Fill(), "Bombs end the level. Keep them off!", 44,
          ColorFromHex("#FF8A7A"), TextAlign::Center, true);
  bombInfo.gameObject().SetActive(false);
  level.BombInfo = bombInfo.gameObject().ref();
}

void BuildEndScreens(Scene& s, Transform& canvas, const GameContent& c, M_Level& level) {
  engine::Ref<M_Level> lv = level.ref<M_Level>();
  auto& success = UiPanel(s, canvas, "SuccessScreen", Placement::Fill(), Color{0.06f, 0.07f, 0.12f, 0.55f});
  auto& card = UiPanel(s, success.transform(), "Card", Centre({0, 0}, {860, 720}), kCard, c.roundedSprite);
  UiLabel(s, card.transform(), "Solved", Centre({0, 220}, {800, 110}), "LEVEL COMPLETE", 64,
          Color{0.8f, 0.84f, 0.95f, 1}, TextAlign::Center, true);
  auto& info = UiLabel(s, card.transform(), "SuccessInfoText", Centre({0, 60}, {800, 160}), "", 100,
                       ColorFromHex("#FFD166"), TextAlign::Center, true);
  info.gameObject().SetActive(false);
  UiButton(s, card.transform(), "NextButton", Centre({0, -190}, {520, 170}), "NEXT", ColorFromHex("#5CCB8F"),
           c.roundedSprite, [lv] {
             if (lv) lv->nextButton();
           });
  success.gameObject().SetActive(false);
  level.SuccessScreen = success.gameObject().ref();
  level.SuccessInfoText = info.ref<engine::ui::Text>();

  auto& fail = UiPanel(s, canvas, "FailScreen", Placement::Fill(), Color{0.12f, 0.05f, 0.07f, 0.6f});
  auto& failCard = UiPanel(s, fail.transform(), "Card", Centre({0, 0}, {860, 720}), kCard, c.roundedSprite);
  UiLabel(s, failCard.transform(), "Failed", Centre({0, 220}, {800, 110}), "LEVEL FAILED", 64,
          Color{0.8f, 0.84f, 0.95f, 1}, TextAlign::Center, true);
  auto& reason = UiLabel(s, failCard.transform(), "FailInfoText", Centre({0, 60}, {800, 140}), "", 70,
                         ColorFromHex("#FF8A7A"), TextAlign::Center, true);
  UiButton(s, failCard.transform(), "RestartButton", Centre({0, -190}, {520, 170}), "TRY AGAIN",
           ColorFromHex("#FF8A5B"), c.roundedSprite, [lv] {
             if (lv) lv->restartButton();
           });
  fail.gameObject().SetActive(false);
  level.FailScreen = fail.gameObject().ref();
  level.FailInfoText = reason.ref<engine::ui::Text>();
}

}  // namespace

void BuildGameInterface(Scene& s, const GameContent& c, M_Level& level, M_Input& input) {
  GameObject& root = s.CreateObject("Canvas");
  root.AddComponent<engine::ui::RectTransform>();
  root.AddComponent<engine::ui::Canvas>();
  Transform& canvas = root.transform();
  BuildHud(s, canvas, c, level, input);
  BuildMenu(s, canvas, c, level);
  BuildEndScreens(s, canvas, c, level);
}

}  // namespace game
