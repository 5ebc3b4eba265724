#include "game/levels/m_level.hpp"

#include "engine/core/services.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "game/analytics/analytics.hpp"
#include "game/board/board_framing.hpp"
#include "game/board/m_input.hpp"
#include "game/levels/dont_destroy.hpp"
#include "game/levels/json_level_manager.hpp"
#include "game/levels/level_progress.hpp"
#include "game/levels/progression_fill_bar.hpp"
#include "game/levels/saved_counters.hpp"
#include "game/board/material_holder.hpp"
#include "game/ui/screen_owner.hpp"

namespace game {

Published<M_Level> M_Level::I;

std::shared_ptr<engine::render::Material> PlaneColors::For(FloorKind kind) const {
  switch (kind) {
    case FloorKind::Normal: return PlaneNormalMat;
    case FloorKind::TriangleSquare: return PlaneTriangleSquareMat;
    case FloorKind::Daily: return PlaneDailyMat;
    case FloorKind::Bomb: return PlaneBombMat;
    case FloorKind::Multi: return PlaneMultiMat;
    case FloorKind::UnlockAble: return PlaneUnlockAbleMat;
    case FloorKind::Hard: return PlaneHardMat;
    case FloorKind::Bonus: return PlaneBonusMat;
    case FloorKind::Keep: return nullptr;
  }
  return nullptr;
}

void M_Level::Awake() {
  I.Publish(*this);
  engine::PrefStore* prefs = services().prefs;
  if (prefs) {
    const std::string test = prefs->GetString("TMPLevelText");
    if (!test.empty()) {
      // A test level is played once.
      LevelTestName = test;
      prefs->SetString("TMPLevelText", "");
    }
  }
}

void M_Level::OnDestroy() {
  I.Withdraw(*this);
}

void M_Level::Start() { StartFuncLevel(); }

void M_Level::Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

void M_Level::ShowScreen(Screen screen) {
  if (ScreenOwner* screens = Screens.Get()) screens->Show(screen);
}

void M_Level::SetText(const engine::Ref<engine::ui::Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}

void M_Level::StartFuncLevel() {
  ShowScreen(Screen::Menu);
  Show(Plane, true);
  engine::PrefStore& prefs = engine::Required(services().prefs, "preference");
  MainLevelNumber = ReadLevelCounter(prefs, "MainLevelNumber");
  LevelNumber = ReadLevelCounter(prefs, "LevelNumber");
  BonusLevelNumber = ReadLevelCounter(prefs, "BonusLevelNumber");
  SetText(LevelText, "LEVEL " + std::to_string(MainLevelNumber + 1));
  DailyLevelNumber = prefs.GetInt("DailyLevelNumber", kNoDailyLevel);

  try {
    LoadLevelObject();
  } catch (const std::exception& e) {
    // Nothing to play: the menu stays with its home button, so the player can still try another
    // level, and no level start is reported for a level that never started.
    engine::LogError(std::string("the level could not be built: ") + e.what());
    Show(HomeButton, true);
    startRan_ = true;
    return;
  }

  // The menu stays open on the first scene of a run past the menu level, and on the menu level.
  bool menuKept = false;
  DontDestroy* boot = DontDestroy::I.Get();
  const int menuLevel = levelLoopInfo.ToGoMainMenuLevelNumber;
  if (boot && boot->firstOpen && LevelNumber >= menuLevel) {
    boot->firstOpen = false;
    menuKept = true;
  } else if (LevelNumber != menuLevel) {
    GameStartButton();
    if (MainLevelNumber > 3) Show(HomeButton, true);
  }
  if (LevelNumber == menuLevel) Show(HomeButton, true);

  if (DailyLevel) {
    const ScreenOwner* screens = Screens.Get();
    if (!(screens && screens->Showing(Screen::Play)) && !menuKept) GameStartButton();
    Show(HomeButton, true);
    if (ProgressionFillBar* bar = ProgressionFillBar::I.Get()) bar->gameObject().SetActive(false);
    if (LevelProgress* strip = LevelProgress::I.Get()) strip->gameObject().SetActive(false);
  }

  Analytics::LevelStart(Label());
  startReported_ = true;
  startRan_ = true;

  M_Input* input = M_Input::I.Get();
  if (input) {
    input->settings = {CurrentLevelColor, FirstBombLevel, BombPrefab, PrefabName};
    try {
      input->StartFunc();
    } catch (const std::exception& e) {
      engine::LogError(std::string("the board could not be set up: ") + e.what());
    }
  }

  engine::render::Camera* cam = engine::render::Camera::Main(scene());
  if (!cam) return;
  engine::Transform& ct = cam->transform();
  if (LevelNumber < levelLoopInfo.NormalLevelTutorialAmount && LevelTestName.empty() && !isBonusLevel) {
    if (LevelNumber == 0) {
      ct.SetPosition({8.66f, 15.77f, -14.6f});
      ct.SetEulerAngles({70, 0, 0});
    } else if (LevelNumber == 1) {
      ct.SetPosition({7.74f, 13.6f, -14.4f});
      ct.SetEulerAngles({70, 0, 0});
    } else {
      ct.SetPosition({0, 0, 0});
      ct.SetRotation(engine::Identity());
    }
    return;
  }
  if (BonusLevelNumber == 0) {
    ct.SetPosition({8.34f, 18.75f, -18.9f});
    ct.SetEulerAngles({65, 0, 0});
  }
  if (input) {
    if (input->StackControlPart) ct.SetEulerAngles({kBoardPitch, 0, 0});
    if (input->MultiLevel) ct.SetEulerAngles({kPartsPitch, 0, 0});
    if (input->UnlockAbleLevel) ct.SetEulerAngles({kUnlockablePitch, 0, 0});
    input->HintShown = static_cast<bool>(TutorialObject);
    input->CameraPosSetter();
  }
}

void M_Level::ApplyFloor(FloorKind kind) {
  if (kind == FloorKind::Keep || !Plane) return;
  auto material = planeColors.For(kind);
  if (!material) return;
  if (auto* r = Plane->GetComponent<engine::render::MeshRenderer>()) r->SetSharedMaterial(material);
}

void M_Level::LoadLevelObject() {
  engine::PrefStore& prefs = engine::Required(services().prefs, "preference");
  LevelChoiceInput in;
  in.LevelNumber = LevelNumber;
  in.BonusLevelNumber = BonusLevelNumber;
  const int dailyCount = static_cast<int>(lists.DCLevelPathString.size());
  if (DailyLevelNumber != kNoDailyLevel && (DailyLevelNumber < 0 || DailyLevelNumber >= dailyCount)) {
    // A saved index that names no daily level would leave every start without a board.
    engine::LogWarning("saved \"DailyLevelNumber\" " + std::to_string(DailyLevelNumber) + " names none of the " +
                       std::to_string(dailyCount) + " daily levels; the level sequence is played");
    DailyLevelNumber = kNoDailyLevel;
  }
  in.DailyLevelNumber = DailyLevelNumber;
  in.LastPlayedLevelIndex = prefs.GetInt("lastPlayedLevelIndex");
  in.LastLoopScene = prefs.GetInt("lastLoopScene");
  in.LevelTestName = LevelTestName;
  const LevelChoice c =
      ChooseLevel(in, levelLoopInfo, lists, [](int lo, int hi) { return engine::GlobalRandom().Range(lo, hi); });

  PrefabName = c.name;
  isBonusLevel = c.isBonusLevel;
  if (c.rule == LevelRule::Normal || c.rule == LevelRule::LoopPhase) LastPlayedLevelIndex = c.lastPlayedLevelIndex;
  if (c.storeLastLoopScene >= 0) prefs.SetInt("lastLoopScene", c.storeLastLoopScene);

  // The gradient the cells sample.
  if (c.tutorialGradient) {
    if (c.gradientIndex >= static_cast<int>(TutorialLevelColor.size()))
      throw std::out_of_range("TutorialLevelColor has no gradient " + std::to_string(c.gradientIndex));
    CurrentLevelColor = TutorialLevelColor[static_cast<std::size_t>(c.gradientIndex)];
  } else if (!NormalLevelColor.empty()) {
    const int n = static_cast<int>(NormalLevelColor.size());
    CurrentLevelColor = NormalLevelColor[static_cast<std::size_t>(((c.gradientIndex % n) + n) % n)];
  }

  if (c.dailyLevel) {
    SetText(LevelText, "DAILY LEVEL");
    DailyLevel = true;
    if (TimeTextForDaily) TimeTextForDaily->gameObject().SetActive(true);
  }
  if (c.tutorialObject >= 0 && c.tutorialObject < static_cast<int>(TutorialObjects.size()) &&
      TutorialObjects[static_cast<std::size_t>(c.tutorialObject)])
    TutorialObject = scene().Instantiate(TutorialObjects[static_cast<std::size_t>(c.tutorialObject)]).ref();

  if (!JLM) throw std::logic_error("no level builder");
  LevelObject = JLM->Makelevel(c.name).ref();

  engine::Transform& builder = JLM->transform();
  if (c.dailyLevel && builder.childCount() > 0)
    if (auto* holder = builder.GetChild(0).gameObject().GetComponent<MaterialHolder>())
      timeForDaily = holder->dailyLevelTime;
  if (c.passRotation && builder.childCount() > 0)
    if (auto* holder = builder.GetChild(0).gameObject().GetComponent<MaterialHolder>()) holder->RotationLevel = 180;
  if (c.rotateAllBases)
    for (engine::Transform* base : builder.children())
      if (auto* holder = base->gameObject().GetComponent<MaterialHolder>()) holder->RotationLevel = 180;

  FloorKind floor = c.floor;
  FirstBombLevel = levelLoopInfo.BombLevelStart == LevelNumber + 1;
  if (c.rule == LevelRule::Test) {
    // A file tried by name looks as it does in the sequence, and the header names it.
    const TestLevelLook look = LookOfTestLevel(c.name, JLM->BuiltLevel(), lists);
    floor = look.floor;
    FirstBombLevel = look.firstBombLevel;
    SetText(LevelText, "TEST " + c.name);
  }
  if ((c.rule == LevelRule::Normal || c.rule == LevelRule::LoopPhase) && JLM->HardLevel) floor = FloorKind::Hard;
  ApplyFloor(floor);
  if (LevelProgress* strip = LevelProgress::I.Get()) strip->SetBar(MainLevelNumber);
}

std::string M_Level::Label() const {
  return LevelLabel(DailyLevel, DailyLevelNumber, NormalLoopSystem, isBonusLevel, MainLevelNumber, PrefabName);
}

}  // namespace game
