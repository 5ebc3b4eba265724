/*
 * Registers the bootstrap and game scenes with builders that make every object in code. Content is
 * loaded once and the templates are made once; the builders share them, so building a scene again
 * creates new objects without loading anything again. The game scene goes from camera and world to
 * the board controller, the level builder and the level controller, then the interface, linking
 * each to the earlier ones by references. That order matters: the level looks up the floor plane
 * by name, and the interface writes into fields of the level and the board controller.
 */
#include "game/scenes/game_scenes.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/mesh_shapes.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/board/m_input.hpp"
#include "game/board/rules/board_framing.hpp"
#include "game/common/m_haptic.hpp"
#include "game/common/my_sound_system.hpp"
#include "game/common/sound_seq.hpp"
#include "game/daily/daily_challenge.hpp"
#include "game/daily/rules/played_days_file.hpp"
#include "game/levels/dont_destroy.hpp"
#include "game/levels/json_level_manager.hpp"
#include "game/levels/m_level.hpp"
#include "game/scenes/interface_sounds.hpp"
#include "game/scenes/kit/interface_kit.hpp"
#include "game/scenes/kit/interface_palette.hpp"
#include "game/scenes/kit/layers.hpp"
#include "game/scenes/level_board_link.hpp"
#include "game/scenes/screens/game_interface.hpp"
#include "game/scenes/screens/quit_confirmation.hpp"
#include "game/scenes/screens/tutorial_hands.hpp"
#include "game/scenes/templates/cell_templates.hpp"
#include "game/scenes/templates/stack_templates.hpp"
#include "game/ui/board_reframe.hpp"
#include "game/ui/m_settings.hpp"
#include "game/ui/screen_owner.hpp"
#include "game/ui/shake.hpp"

namespace game {

using engine::GameObject;
using engine::Scene;

// The registered functions hold the shared pointers by value, so content and templates live as
// long as the registrations, after this function has returned.
void RegisterScenes(Scene& scene, const engine::ResourceFolder& resources) {
  std::shared_ptr<const GameContent> content = LoadGameContent(resources);
  auto templates = std::make_shared<const GameTemplates>(MakeGameTemplates(content));
  scene.RegisterScene(kBootstrapScene, [content](Scene& s) { BuildBootstrapScene(s, content); });
  scene.RegisterScene(DontDestroy::kGameScene,
                      [content, templates](Scene& s) { BuildGameScene(s, content, *templates); });
}

void BuildBootstrapScene(Scene& s, std::shared_ptr<const GameContent> content) {
  GameObject& sound = s.CreateObject("MySoundSystem");
  auto& player = sound.AddComponent<MySoundSystem>();
  // Copies: the packs remember their last pick for the whole run.
  player.soundPackSO = std::make_shared<SoundPackSO>(*content->soundPack);
  player.soundPackSeq = std::make_shared<SoundPackSO>(*content->soundPackSeq);
  PlayButtonSounds(s.services().ui);
  GameObject& boot = s.CreateObject("DontDestroy");
  boot.AddComponent<DontDestroy>();
}

namespace {

// The confetti has to stay the camera's first child, since it is found by that index; create any
// further child after it.
void BuildCamera(Scene& s, const GameContent& c) {
  GameObject& cam = s.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition({8.34f, 18.75f, -18.9f});
  cam.transform().SetEulerAngles({65, 0, 0});
  auto& camera = cam.AddComponent<engine::render::Camera>();
  camera.fieldOfView = kBoardFieldOfView;
  camera.backgroundColor = c.look.BackgroundColor;
  auto& shake = cam.AddComponent<Shake>();
  // The strength starts at 0.35 and falls to 0 at the curve's end, with flat tangents at both
  // keys, so the shake dies away smoothly.
  shake.curve = engine::AnimationCurve({{0, 0.35f, 0, 0}, {1, 0, 0, 0}});
  shake.duration = 0.4f;
  // Child 0: the celebration that the success screen restarts by switching it off and on.
  GameObject& confetti = s.CreateObject("Confetti", &cam.transform());
  confetti.transform().SetLocalPosition({0, -2, 8});
  confetti.transform().SetLocalEulerAngles({-90, 0, 0});
  auto& ps = confetti.AddComponent<engine::render::ParticleSystem>();
  // No loop and no steady rate: the single burst of 120 at time 0 is all that one run emits.
  // Switching the object off and on is what starts another.
  ps.loop = false;
  ps.duration = 1.5f;
  ps.rateOverTime = 0;
  ps.bursts = {{0.0f, 120}};
  ps.startLifetime = {1.4f, 2.2f};
  ps.startSpeed = {5, 9};
  ps.startSize = {0.12f, 0.22f};
  ps.startColor = engine::ColorFromHex("#FFD166");
  ps.startColor2 = engine::ColorFromHex("#EF476F");
  ps.gravityModifier = 0.6f;
  ps.coneAngle = 35;
  confetti.SetActive(false);
}

void BuildWorld(Scene& s, const GameContent& c) {
  GameObject& light = s.CreateObject("Directional Light");
  light.SetTag("DirectionalLight");
  light.transform().SetEulerAngles({55, -35, 0});
  auto& l = light.AddComponent<engine::render::Light>();
  l.intensity = 1.05f;

  // BuildGameScene finds this object by its name, so renaming it here means changing the lookup
  // there.
  GameObject& plane = s.CreateObject("Plane");
  plane.transform().SetPosition({9, -0.9f, -12});
  plane.AddComponent<engine::render::MeshFilter>(engine::render::PlaneMesh(400));
  plane.AddComponent<engine::render::MeshRenderer>(c.floorMaterials.at(0));
}

/// A tutorial object: its own screen canvas with a hint card under the header, where the framed
/// boards leave room (at the bottom it covered the last rows, and the moves pill on hard levels).
engine::Template TutorialHint(std::string hint, std::shared_ptr<const GameContent> content) {
  // The hint and the content are captured by value, because the template runs long after the
  // caller's variables are gone.
  return [hint, content](Scene& s) -> GameObject& {
    GameObject& root = s.CreateObject("Tutorial");
    root.AddComponent<engine::ui::RectTransform>();
    // The negative order puts the hint beneath the canvases of the settings (5) and the hand
    // (100).
    root.AddComponent<engine::ui::Canvas>().SetSortingOrder(-1);
    // The pivot is the card's top edge, so it hangs from 300 to 510 below the top of the screen.
    auto& card = UiPanel(s, root.transform(), "HintCard", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -300}, {940, 210}},
                         palette::Faded(palette::kCard, 0.9f), art::Panel({940, 210}, palette::kCardRadius));
    // Touches must pass through the card, or it would block the board the player is being taught
    // to use.
    card.SetRaycastTarget(false);
    UiLabel(s, card.transform(), "Hint", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-60, -30}}, hint, palette::kTypeLabel,
            palette::kInk, engine::render::TextAlign::Center, false);
    return root;
  };
}

/// The hand that follows the pointer when the board controller's HandInput is on (for recording
/// play videos); it sits on a canvas of its own, above everything.
void BuildHand(Scene& s, const GameContent& c, M_Input& input) {
  GameObject& root = s.CreateObject("HandCanvas");
  root.AddComponent<engine::ui::RectTransform>();
  root.AddComponent<engine::ui::Canvas>().SetSortingOrder(100);
  // Anchored to the canvas's bottom left corner, so its position counts from there. The pivot is
  // the point that lands on that position: 45 from the left and 15 from the top of the 150 square.
  auto& hand = UiPanel(s, root.transform(), "HandImage", {{0, 0}, {0, 0}, {0.3f, 0.9f}, {0, 0}, {150, 150}},
                       engine::Color::White(), c.handSprite);
  // The hand lies above everything and follows the pointer, so as a target it would catch the
  // presses meant for the things below it.
  hand.SetRaycastTarget(false);
  hand.gameObject().SetActive(false);
  input.HandImage = hand.gameObject().ref();
  input.HandInput = false;
}

/// The settings button and its bar with the sound switch (the haptics row is built but never offered).
GameObject& BuildSettings(Scene& s, const GameContent& c) {
  GameObject& root = s.CreateObject("SettingsCanvas");
  root.AddComponent<engine::ui::RectTransform>();
  root.AddComponent<engine::ui::Canvas>().SetSortingOrder(5);
  auto& settings = root.AddComponent<M_Settings>();
  // Both button callbacks hold this reference and test it, so a press with no settings component
  // left does nothing.
  engine::Ref<M_Settings> self = settings.ref<M_Settings>();
  using namespace palette;
  const Vec2 face{kIconButton, kIconButton};
  // The top right-hand corner, level with the home button in the other: above every page's
  // content, so that the bar dropping from it covers nothing but the margin over the content.
  const Vec2 corner{-kHeaderInset.x, -kHeaderInset.y};
  auto& button = UiButton(s, root.transform(), "SettingsButton", {{1, 1}, {1, 1}, {1, 1}, corner, face}, "", kGlass,
                          c.roundedSprite, [self] {
                            if (self) self->SettingsBarButton();
                          });
  UiPanel(s, button.transform(), "Icon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80}}, kInk,
          c.settingsSprite)
      .SetRaycastTarget(false);
  const Vec2 switchFace{kBarSwitch, kBarSwitch};
  // The pivot is the middle of the bar's top edge. Going left by half a button centres the bar
  // under the button, and going down by a whole button plus 6 leaves a small gap. The height holds
  // two switches with 12 between them.
  GameObject& bar = UiNode(s, root.transform(), "SettingsBar",
                           {{1, 1},
                            {1, 1},
                            {0.5f, 1},
                            corner + Vec2(-kIconButton / 2, -kIconButton - 6),
                            {kBarSwitch, 2 * kBarSwitch + 12}});
  // Opaque: the bar drops over whatever lies beneath.
  auto& sound = UiButton(s, bar.transform(), "SoundButton", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, switchFace}, "",
                         kCardRaised, c.roundedSprite, [self] {
                           if (self) self->SoundButton();
                         });
  const Placement icon{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {76, 76}};
  // Both icons sit in the same place and neither is switched off here; the settings component gets
  // both so that it can show the one that applies.
  auto& on = UiPanel(s, sound.transform(), "SoundOn", icon, kInk, c.soundOnSprite);
  auto& off = UiPanel(s, sound.transform(), "SoundOff", icon, Faded(kInk, 0.6f), c.soundOffSprite);
  on.SetRaycastTarget(false);
  off.SetRaycastTarget(false);
  GameObject& hapticRow =
      UiNode(s, bar.transform(), "HapticRow", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, switchFace});
  // Plain nodes without a picture: they give the settings component something to switch, while
  // nothing is drawn for them.
  GameObject& hapticOn = UiNode(s, hapticRow.transform(), "HapticOn", icon);
  GameObject& hapticOff = UiNode(s, hapticRow.transform(), "HapticOff", icon);
  settings.SettingsBar = bar.ref();
  settings.SoundOn = on.gameObject().ref();
  settings.SoundOff = off.gameObject().ref();
  settings.HapticOn = hapticOn.ref();
  settings.HapticOff = hapticOff.ref();
  bar.SetActive(false);
  // The root goes back to the caller, which hides the whole canvas, button and bar together, while
  // a pop-up is open.
  return root;
}

void AssignFloors(M_Level& level, const GameContent& c) {
  const auto& f = c.floorMaterials;
  // Needs at least eight floor materials; at() throws when there are fewer, so short content stops
  // the build here.
  level.setup().planeColors = PlaneColors{f.at(0), f.at(1), f.at(2), f.at(3), f.at(4), f.at(5), f.at(6), f.at(7)};
}

/// `made` behind one shared pointer: a copy of the template is a pointer copy, whatever it holds.
engine::Template Shared(engine::Template made) {
  // The captured template is const and shared, so the copies handed to the builder and the board
  // controller all run the same one.
  return [made = std::make_shared<const engine::Template>(std::move(made))](Scene& s) -> GameObject& {
    return (*made)(s);
  };
}

}  // namespace

GameTemplates MakeGameTemplates(std::shared_ptr<const GameContent> content) {
  GameTemplates t;
  // Index for index with t.cells and t.flipCovers: a cell and its cover at the same index must
  // have the same style. BuildGameScene takes index 1, style 4, as the single BlockPrefab.
  constexpr int kStyles[] = {3, 4, 6};
  for (std::size_t i = 0; i < t.cells.size(); ++i) {
    t.cells[i] = Shared(CellTemplate(kStyles[i], content));
    t.flipCovers[i] = Shared(FlipCoverTemplate(kStyles[i], content));
  }
  t.levelBase = Shared(LevelBaseTemplate());
  t.stackPiece = Shared(StackPieceTemplate(content));
  t.bombBlast = Shared(BombBlastTemplate());
  for (const auto& hint : content->look.TutorialHints) t.tutorialObjects.push_back(TutorialHint(hint, content));
  // With too few hints in the content there is no such entry, and the hands are left out instead
  // of reading past the end.
  if (auto& stack = t.tutorialObjects; stack.size() > static_cast<std::size_t>(kStackTutorialObject))
    stack[kStackTutorialObject] = WithStackHands(stack[kStackTutorialObject], content);
  // Done last, so that the shared template already includes the hands added above.
  for (auto& object : t.tutorialObjects) object = Shared(std::move(object));
  return t;
}

void BuildGameScene(Scene& s, std::shared_ptr<const GameContent> content, const GameTemplates& templates) {
  const GameContent& c = *content;
  BuildCamera(s, c);
  BuildWorld(s, c);

  s.CreateObject("M_Haptic").AddComponent<M_Haptic>();
  s.CreateObject("SoundSeq").AddComponent<SoundSeq>();

  GameObject& board = s.CreateObject("M_Input");
  auto& input = board.AddComponent<M_Input>();
  input.BlockLayer = MaskOf(kBlockLayer);
  input.StackLayer = MaskOf(kStackLayer);
  input.PlaneLayer = MaskOf(kPlaneLayer);
  // Steps of 60 degrees; 0 and 360 are the same direction, and both are listed.
  input.DirectionAngles = {0, 60, 120, 180, 240, 300, 360};

  GameObject& builderObj = s.CreateObject("JsonLevelManager");
  auto& builder = builderObj.AddComponent<JsonLevelManager>();
  builder.LevelBase = templates.levelBase;
  builder.BlockPrefabs = templates.cells;
  builder.BlockPrefab = builder.BlockPrefabs.at(1);
  input.BackCovers = templates.flipCovers;
  input.BombBlast = templates.bombBlast;
  // The board controller refers to the builder's object, which is why that object is created
  // first.
  input.LevelBases = builderObj.ref();
  builder.StackObjectPrefab = templates.stackPiece;
  BuildDragPlane(s);

  GameObject& levelObj = s.CreateObject("M_Level");
  auto& level = levelObj.AddComponent<M_Level>();
  level.setup().levelLoopInfo = c.loop;
  level.setup().lists = c.lists;
  level.setup().NormalLoopSystem = c.look.NormalLoopSystem;
  level.setup().TutorialLevelColor = c.look.TutorialLevelColor;
  level.setup().NormalLevelColor = c.look.NormalLevelColor;
  level.setup().SuccessRandomInfoTexts = c.look.SuccessRandomInfoTexts;
  level.setup().JLM = builder.ref<JsonLevelManager>();
  level.setup().BombPrefab = BombMarkerTemplate(content);
  level.setup().TutorialObjects = templates.tutorialObjects;
  // The result of Find is used without a test, so BuildWorld has to have run before this line.
  level.setup().Plane = s.Find("Plane")->ref();
  // The day goes into the played-days file: through the challenge when its card is built.
  level.setup().RecordDailyDay = [&s] {
    // Looked up at the moment a day is recorded, not now, because the challenge may not exist yet
    // or at all. Without one, the day is written straight to the file, dated by the scene's clock.
    if (DailyChallenge* daily = DailyChallenge::I.Get()) {
      daily->JsonPlayedDaySave();
    } else {
      SaveDailyDateAsPlayed(s.services().data, s.services().clock.Now(), s.services().prefs);
    }
  };
  AssignFloors(level, c);
  input.events = LevelBoardLink(level.ref<M_Level>());
  board.AddComponent<BoardReframe>().board = input.ref<M_Input>();

  // Fills in the interface fields of the level and the board controller, and returns the owner of
  // the screens that the two steps below depend on.
  ScreenOwner& screens = BuildGameInterface(s, c, level, input);
  BuildHand(s, c, input);
  // A pop-up is modal: the settings button, on a canvas above the screens, steps aside meanwhile.
  engine::Ref<GameObject> settings = BuildSettings(s, c).ref();
  screens.OnPopupChange([settings](const std::string& open) {
    // The name is empty when no pop-up is open, so the button comes back when the last one closes.
    if (settings) settings->SetActive(open.empty());
  });
  BuildQuitConfirmation(s, level, input, screens);
}

}  // namespace game
