/*
 * Brings a level from scene load to the point where it can be played. Awake takes up a one-time
 * request for a test or replayed level; Start then reads the saved counters into state_, and
 * LoadLevelObject turns them into a chosen file, a built board, a gradient, a floor and a header.
 * Only after that does StartFuncLevel pick between menu and play, report the start, hand the
 * settings to M_Input and place the camera. The order matters because each step reads what the
 * earlier ones left in state_. A level that fails to build ends the start early, with the menu
 * showing.
 */
#include "game/levels/m_level.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/services.hpp"
#include "engine/core/utf8.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "game/analytics/analytics.hpp"
#include "game/board/m_input.hpp"
#include "game/board/material_holder.hpp"
#include "game/board/rules/board_framing.hpp"
#include "game/levels/dont_destroy.hpp"
#include "game/levels/json_level_manager.hpp"
#include "game/levels/level_progress.hpp"
#include "game/levels/progression_fill_bar.hpp"
#include "game/levels/rules/saved_counters.hpp"
#include "game/ui/screen_owner.hpp"

namespace game {

Published<M_Level> M_Level::I;

// Returns null for Keep, which ApplyFloor takes as leaving the plane's material alone; a kind
// whose material was never set gives the same result.
std::shared_ptr<engine::render::Material> PlaneColors::For(FloorKind kind) const {
  switch (kind) {
    case FloorKind::Normal:
      return PlaneNormalMat;
    case FloorKind::TriangleSquare:
      return PlaneTriangleSquareMat;
    case FloorKind::Daily:
      return PlaneDailyMat;
    case FloorKind::Bomb:
      return PlaneBombMat;
    case FloorKind::Multi:
      return PlaneMultiMat;
    case FloorKind::UnlockAble:
      return PlaneUnlockAbleMat;
    case FloorKind::Hard:
      return PlaneHardMat;
    case FloorKind::Bonus:
      return PlaneBonusMat;
    case FloorKind::Keep:
      return nullptr;
  }
  return nullptr;
}

void M_Level::Awake() {
  I.Publish(*this);
  engine::PrefStore& prefs = services().prefs;
  const std::string test = prefs.GetString("TMPLevelText");
  if (!test.empty()) {
    // A test level is played once.
    state_.LevelTestName = test;
    // Emptied as soon as it is read, so the next scene load falls back to the sequence.
    // RestartLevel writes the name again when a test level has to survive the reload.
    prefs.SetString("TMPLevelText", "");
  }
  // Runs after the test-level read, so a pending replay wins over a test name. Its name goes into
  // the same LevelTestName field, and only a ReplayNumber above 0 tells the two apart later.
  if (DontDestroy* boot = DontDestroy::I.Get(); boot && boot->replay) {
    // A replay is played once, like a test level, under the number it had.
    state_.LevelTestName = boot->replay->name;
    state_.ReplayNumber = boot->replay->number;
    boot->replay.reset();
  }
}

void M_Level::OnDestroy() { I.Withdraw(*this); }

void M_Level::Start() { StartFuncLevel(); }

void M_Level::Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

void M_Level::ShowScreen(Screen screen) {
  if (ScreenOwner* screens = widgets_.Screens.Get()) screens->Show(screen);
}

void M_Level::SetText(const engine::Ref<engine::ui::Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}

// Shows the menu first, so each path below that does not call StartPlay leaves the player there.
void M_Level::StartFuncLevel() {
  ShowScreen(Screen::Menu);
  Show(setup_.Plane, true);
  engine::PrefStore& prefs = services().prefs;
  state_.MainLevelNumber = ReadLevelCounter(prefs, "MainLevelNumber");
  state_.LevelNumber = ReadLevelCounter(prefs, "LevelNumber");
  state_.BonusLevelNumber = ReadLevelCounter(prefs, "BonusLevelNumber");
  // The counter is zero-based and the header one-based: a saved 11 reads "LEVEL 12".
  SetText(widgets_.LevelText, "LEVEL " + std::to_string(state_.MainLevelNumber + 1));
  state_.DailyLevelNumber = prefs.GetInt("DailyLevelNumber", kNoDailyLevel);

  try {
    LoadLevelObject();
  } catch (const std::exception& e) {
    // Nothing to play: the menu stays with its home button and the reason, so the player can try
    // another level or go on with the sequence; no level start is reported for a level that never
    // started.
    engine::LogError(std::string("the level could not be built: ") + e.what());
    const auto* refused = dynamic_cast<const LevelRefused*>(&e);
    // PrefabName is still empty when the choice itself threw, since it is filled only after
    // ChooseLevel returns; the requested test name then stands in for it.
    const std::string name = state_.PrefabName.empty() ? state_.LevelTestName : state_.PrefabName;
    if (widgets_.ShowLevelProblem)
      widgets_.ShowLevelProblem(refused ? refused->shown() : "Level " + engine::Excerpt(name) + " could not be built");
    Show(widgets_.HomeButton, true);
    // levelBuilt_ stays false on this path, which makes GameStartButton reload the scene with
    // playAtOnce set instead of starting play.
    startRan_ = true;
    return;
  }
  // Must be set before the GameStartButton call below, which would otherwise take the level for
  // unbuilt and reload the scene.
  levelBuilt_ = true;

  // The menu stays open on the first scene of a run past the menu level, and on the menu level;
  // PLAY pressed on a menu with nothing to play starts the next level at once.
  bool menuKept = false;
  DontDestroy* boot = DontDestroy::I.Get();
  const int menuLevel = setup_.levelLoopInfo.ToGoMainMenuLevelNumber;
  // With a menu level of 3, a first open at level 5 keeps the menu, while one at level 2 starts
  // play and leaves firstOpen set, so the menu is still kept when level 3 or later loads.
  // playAtOnce overrides both and uses up firstOpen too.
  if (boot && boot->playAtOnce) {
    boot->playAtOnce = false;
    boot->firstOpen = false;
    GameStartButton();
  } else if (boot && boot->firstOpen && state_.LevelNumber >= menuLevel) {
    boot->firstOpen = false;
    menuKept = true;
  } else if (state_.LevelNumber != menuLevel) {
    StartPlay();
    if (state_.MainLevelNumber > 3) Show(widgets_.HomeButton, true);
  }
  if (state_.LevelNumber == menuLevel) Show(widgets_.HomeButton, true);

  if (state_.DailyLevel) {
    const ScreenOwner* screens = widgets_.Screens.Get();
    // A daily level may already have been started above. A second StartPlay would find
    // DailyLevelStarted set, save the LeaveDaily counters and reload the scene, so the Play screen
    // is checked first.
    if (!(screens && screens->Showing(Screen::Play)) && !menuKept) StartPlay();
    Show(widgets_.HomeButton, true);
    if (ProgressionFillBar* bar = ProgressionFillBar::I.Get()) bar->gameObject().SetActive(false);
    if (LevelProgress* strip = LevelProgress::I.Get()) strip->gameObject().SetActive(false);
  }

  if (state_.ReplayNumber > 0) {
    // A level played again is no step of the sequence: its strip would show the sequence's place.
    if (ProgressionFillBar* bar = ProgressionFillBar::I.Get()) bar->gameObject().SetActive(false);
    if (LevelProgress* strip = LevelProgress::I.Get()) strip->gameObject().SetActive(false);
  }

  // Label needs the PrefabName, isBonusLevel and DailyLevel values that LoadLevelObject set.
  Analytics::LevelStart(Label());
  startReported_ = true;
  startRan_ = true;

  M_Input* input = M_Input::I.Get();
  if (input) {
    // Set before StartFunc so that the board setup can read them. A failure there is logged and
    // the camera is still placed.
    input->settings = {state_.CurrentLevelColor, state_.FirstBombLevel, setup_.BombPrefab, state_.PrefabName};
    try {
      input->StartFunc();
    } catch (const std::exception& e) {
      engine::LogError(std::string("the board could not be set up: ") + e.what());
    }
  }

  engine::render::Camera* cam = engine::render::Camera::Main(scene());
  if (!cam) return;
  engine::Transform& ct = cam->transform();
  // Early tutorial levels use fixed camera poses and return before the board-based framing; test,
  // replayed and bonus levels skip this branch even when LevelNumber is low.
  if (state_.LevelNumber < setup_.levelLoopInfo.NormalLevelTutorialAmount && state_.LevelTestName.empty() &&
      !state_.isBonusLevel) {
    if (state_.LevelNumber == 0) {
      ct.SetPosition({8.66f, 15.77f, -14.6f});
      ct.SetEulerAngles({70, 0, 0});
    } else if (state_.LevelNumber == 1) {
      ct.SetPosition({7.74f, 13.6f, -14.4f});
      ct.SetEulerAngles({70, 0, 0});
    } else {
      ct.SetPosition({0, 0, 0});
      ct.SetRotation(engine::Identity());
    }
    return;
  }
  if (state_.BonusLevelNumber == 0) {
    ct.SetPosition({8.34f, 18.75f, -18.9f});
    ct.SetEulerAngles({65, 0, 0});
  }
  if (input) {
    // The three checks run in order and each replaces the whole rotation, so with several flags
    // set the last match decides the pitch. CameraPosSetter comes after them and after HintShown.
    if (input->StackControlPart) ct.SetEulerAngles({kBoardPitch, 0, 0});
    if (input->MultiLevel) ct.SetEulerAngles({kPartsPitch, 0, 0});
    if (input->UnlockAbleLevel) ct.SetEulerAngles({kUnlockablePitch, 0, 0});
    input->HintShown = static_cast<bool>(state_.TutorialObject);
    input->CameraPosSetter();
  }
}

void M_Level::ApplyFloor(FloorKind kind) {
  if (kind == FloorKind::Keep || !setup_.Plane) return;
  auto material = setup_.planeColors.For(kind);
  if (!material) return;
  if (auto* r = setup_.Plane->GetComponent<engine::render::MeshRenderer>()) r->SetSharedMaterial(material);
}

// Throws when no level can be chosen or built; StartFuncLevel catches it and shows the reason on
// the menu.
void M_Level::LoadLevelObject() {
  engine::PrefStore& prefs = services().prefs;
  LevelChoiceInput in;
  in.LevelNumber = state_.LevelNumber;
  in.BonusLevelNumber = state_.BonusLevelNumber;
  const int dailyCount = static_cast<int>(setup_.lists.DCLevelPathString.size());
  // With 5 daily levels, indexes 0 to 4 are kept and 5 becomes kNoDailyLevel. Only state_ is
  // corrected here, not the saved value.
  if (state_.DailyLevelNumber != kNoDailyLevel &&
      (state_.DailyLevelNumber < 0 || state_.DailyLevelNumber >= dailyCount)) {
    // A saved index that names no daily level would leave every start without a board.
    engine::LogWarning("saved \"DailyLevelNumber\" " + std::to_string(state_.DailyLevelNumber) + " names none of the " +
                       std::to_string(dailyCount) + " daily levels; the level sequence is played");
    state_.DailyLevelNumber = kNoDailyLevel;
  }
  in.DailyLevelNumber = state_.DailyLevelNumber;
  in.LastPlayedLevelIndex = prefs.GetInt("lastPlayedLevelIndex");
  in.LastLoopScene = prefs.GetInt("lastLoopScene");
  in.LevelTestName = state_.LevelTestName;
  const LevelChoice c = ChooseLevel(in, setup_.levelLoopInfo, setup_.lists,
                                    [](int lo, int hi) { return engine::GlobalRandom().Range(lo, hi); });

  // Stored before the build, so a failure further down can still name the file.
  state_.PrefabName = c.name;
  state_.isBonusLevel = c.isBonusLevel;
  state_.LevelDrawn = c.drawn;
  // A won daily level saves this index back; a level that chooses none keeps the stored one, so the
  // daily win never writes 0 over the loop's last level.
  state_.LastPlayedLevelIndex = in.LastPlayedLevelIndex;
  if (c.rule == LevelRule::Normal || c.rule == LevelRule::LoopPhase)
    state_.LastPlayedLevelIndex = c.lastPlayedLevelIndex;
  // A negative value means the choice has nothing to store, and the saved scene stays as it was.
  if (c.storeLastLoopScene >= 0) prefs.SetInt("lastLoopScene", c.storeLastLoopScene);

  // The gradient the cells sample.
  if (c.tutorialGradient) {
    if (c.gradientIndex >= static_cast<int>(setup_.TutorialLevelColor.size()))
      throw std::out_of_range("TutorialLevelColor has no gradient " + std::to_string(c.gradientIndex));
    state_.CurrentLevelColor = setup_.TutorialLevelColor[static_cast<std::size_t>(c.gradientIndex)];
  } else if (!setup_.NormalLevelColor.empty()) {
    const int n = static_cast<int>(setup_.NormalLevelColor.size());
    // Wraps any index into the list, negative ones included: with 5 gradients, 7 gives 2 and -1
    // gives 4.
    state_.CurrentLevelColor = setup_.NormalLevelColor[static_cast<std::size_t>(((c.gradientIndex % n) + n) % n)];
  }

  if (c.dailyLevel) {
    SetText(widgets_.LevelText, "DAILY LEVEL");
    state_.DailyLevel = true;
    if (widgets_.TimeTextForDaily) widgets_.TimeTextForDaily->gameObject().SetActive(true);
  }
  // Unlike a missing tutorial gradient, a missing tutorial object is no error: the level simply
  // has no hint, and HintShown stays false.
  if (c.tutorialObject >= 0 && c.tutorialObject < static_cast<int>(setup_.TutorialObjects.size()) &&
      setup_.TutorialObjects[static_cast<std::size_t>(c.tutorialObject)])
    state_.TutorialObject =
        scene().Instantiate(setup_.TutorialObjects[static_cast<std::size_t>(c.tutorialObject)]).ref();

  if (!setup_.JLM) throw std::logic_error("no level builder");
  // Everything below that reads the builder's children, BuiltLevel or HardLevel depends on this
  // call having run.
  state_.LevelObject = setup_.JLM->Makelevel(c.name).ref();

  engine::Transform& builder = setup_.JLM->transform();
  // The built level's own time limit replaces the authored default, in minutes; FixedUpdate
  // multiplies it by 60.
  if (c.dailyLevel && builder.childCount() > 0)
    if (auto* holder = builder.GetChild(0).gameObject().GetComponent<MaterialHolder>())
      setup_.timeForDaily = holder->dailyLevelTime;
  if (c.passRotation && builder.childCount() > 0)
    if (auto* holder = builder.GetChild(0).gameObject().GetComponent<MaterialHolder>()) holder->RotationLevel = 180;
  if (c.rotateAllBases)
    for (engine::Transform* base : builder.children())
      if (auto* holder = base->gameObject().GetComponent<MaterialHolder>()) holder->RotationLevel = 180;

  FloorKind floor = c.floor;
  // BombLevelStart counts from one and LevelNumber from zero: a start of 12 matches a LevelNumber
  // of 11.
  state_.FirstBombLevel = setup_.levelLoopInfo.BombLevelStart == state_.LevelNumber + 1;
  if (c.rule == LevelRule::Test) {
    // A file tried by name looks as it does in the sequence, and the header names it.
    const TestLevelLook look = LookOfTestLevel(c.name, setup_.JLM->BuiltLevel(), setup_.lists);
    floor = look.floor;
    state_.FirstBombLevel = look.firstBombLevel;
    SetText(widgets_.LevelText,
            state_.ReplayNumber > 0 ? "LEVEL " + std::to_string(state_.ReplayNumber) : "TEST " + c.name);
  }
  // Applied after the test look, but only for Normal and LoopPhase choices, so a level tried by
  // name keeps the floor LookOfTestLevel gave it.
  if ((c.rule == LevelRule::Normal || c.rule == LevelRule::LoopPhase) && setup_.JLM->HardLevel) floor = FloorKind::Hard;
  ApplyFloor(floor);
  if (LevelProgress* strip = LevelProgress::I.Get()) strip->SetBar(state_.MainLevelNumber);
}

// ReplayNumber is one-based, so it is lowered to match MainLevelNumber: replaying level 12 passes
// 11, the value the counter held when that level was first played.
std::string M_Level::Label() const {
  const int main = state_.ReplayNumber > 0 ? state_.ReplayNumber - 1 : state_.MainLevelNumber;
  return LevelLabel(state_.DailyLevel, state_.DailyLevelNumber, setup_.NormalLoopSystem, state_.isBonusLevel, main,
                    state_.PrefabName);
}

}  // namespace game
