// M_Level: the end of a level — its buttons, screens, the daily countdown and the counters that move the player on.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>
#include <optional>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/services.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/analytics/analytics.hpp"
#include "game/board/m_input.hpp"
#include "game/levels/dont_destroy.hpp"
#include "game/levels/level_progress.hpp"
#include "game/levels/m_level.hpp"
#include "game/levels/progression_fill_bar.hpp"
#include "game/levels/rules/drawn_levels.hpp"
#include "game/levels/rules/level_at_number.hpp"
#include "game/levels/rules/level_end_counters.hpp"
#include "game/levels/rules/level_end_save.hpp"
#include "game/levels/rules/level_limits.hpp"
#include "game/ui/screen_owner.hpp"

namespace game {

void M_Level::LeaveForGameScene() {
  // One way out per scene: a second request (the W key seen by two fixed steps of one frame,
  // a button pressed again before the reload) would send the level-end report twice.
  if (leaving_) return;
  leaving_ = true;
  scene().LoadScene(DontDestroy::kGameScene);
}

void M_Level::ApplyLevelEnd(LevelEndKind kind, const std::function<void()>& recordDay,
                            const std::function<void()>& alongside) {
  const LevelEndState state{state_.LevelNumber,          state_.MainLevelNumber, state_.BonusLevelNumber,
                            state_.LastPlayedLevelIndex, state_.DailyLevel,      setup_.NormalLoopSystem,
                            state_.isBonusLevel};
  SaveLevelEnd(services().prefs, LevelEndWrites(kind, state), recordDay, alongside);
}

void M_Level::GameStartButton() {
  if (!levelBuilt_) {
    // Nothing was built to play: PLAY goes on with the sequence, at once.
    if (DontDestroy* boot = DontDestroy::I.Get()) boot->playAtOnce = true;
    LeaveForGameScene();
    return;
  }
  // Back from the menu to a level that has ended: a won one to its end, whose success screen
  // follows (the menu is reached only while its cells turn over); a lost one starts again (a lost
  // daily level is left for the sequence, as any started one is).
  if (successShown_) {
    ShowScreen(Screen::Play);
    return;
  }
  if (state_.IsEnd && !(state_.DailyLevel && state_.DailyLevelStarted)) {
    restartButton();
    return;
  }
  StartPlay();
  // Play started from the menu: the way back to it stays on screen.
  Show(widgets_.HomeButton, true);
}

void M_Level::StartPlay() {
  if (state_.DailyLevel && state_.DailyLevelStarted) {
    // Leaving a started daily level through the menu returns to the sequence.
    if (!leaving_) {
      ApplyLevelEnd(LevelEndKind::LeaveDaily);
      LeaveForGameScene();
    }
    return;
  }
  ShowScreen(Screen::Play);
  if (state_.DailyLevel) state_.DailyLevelStarted = true;
}

void M_Level::HomeButtonFunc() {
  engine::Log("Click Home");
  ShowScreen(Screen::Menu);
  if (widgets_.TimeTextForDaily) widgets_.TimeTextForDaily->gameObject().SetActive(false);
}

void M_Level::SaveWin() {
  if (winSaved_) return;
  winSaved_ = true;
  Analytics::LevelEnd(true, 1000, Label());
  // A replayed level is outside the sequence: its win moves nothing on.
  if (state_.ReplayNumber > 0) return;
  std::function<void()> recordDrawn;
  if (state_.LevelDrawn && !state_.DailyLevel) {
    // The counters cannot tell a drawn file later: the path's replay reads it from here.
    recordDrawn = [this] {
      engine::PrefStore& prefs = services().prefs;
      prefs.SetString(kDrawnLevelsKey, RecordDrawnLevel(prefs.GetString(kDrawnLevelsKey),
                                                        NextLevelCounter(state_.MainLevelNumber), state_.PrefabName));
    };
  }
  ApplyLevelEnd(LevelEndKind::Next, state_.DailyLevel ? setup_.RecordDailyDay : std::function<void()>{}, recordDrawn);
}

void M_Level::nextButton() {
  if (leaving_) return;
  // The win was saved as it happened; the W key during play saves it here.
  SaveWin();
  LeaveForGameScene();
}

void M_Level::restartButton() {
  if (leaving_) return;
  Analytics::LevelEnd(false, 1000, Label());
  ApplyLevelEnd(LevelEndKind::Restart);
  // A replayed level that was lost is played again, still outside the sequence.
  if (DontDestroy* boot = DontDestroy::I.Get(); boot && state_.ReplayNumber > 0) {
    boot->replay = DontDestroy::Replay{state_.ReplayNumber, state_.LevelTestName};
    boot->playAtOnce = true;
  }
  LeaveForGameScene();
}

bool M_Level::ReplayLevel(int number) {
  if (leaving_) return false;
  DontDestroy* boot = DontDestroy::I.Get();
  if (!boot) return false;
  // The counters as the home path reads them: a win already saved counts.
  const engine::PrefStore& prefs = services().prefs;
  const SequenceCounters now{ClampLevelCounter(prefs.GetInt("MainLevelNumber")),
                             ClampLevelCounter(prefs.GetInt("LevelNumber")),
                             ClampLevelCounter(prefs.GetInt("BonusLevelNumber"))};
  std::optional<LevelChoice> choice;
  try {
    choice = ChooseLevelAt(number, now, setup_.levelLoopInfo, setup_.NormalLoopSystem, setup_.lists,
                           [](int lo, int hi) { return engine::GlobalRandom().Range(lo, hi); });
  } catch (const std::exception& e) {
    engine::LogError("level " + std::to_string(number) + " cannot be played again: " + e.what());
    return false;
  }
  if (!choice) return false;
  // A drawn file is the one recorded at its win; one won before records were kept is drawn anew.
  if (choice->drawn)
    if (std::optional<std::string> recorded = DrawnLevelAt(prefs.GetString(kDrawnLevelsKey), number))
      choice->name = *recorded;
  // A started daily level is left for the sequence, as PLAY leaves it.
  if (state_.DailyLevel && state_.DailyLevelStarted) ApplyLevelEnd(LevelEndKind::LeaveDaily);
  boot->replay = DontDestroy::Replay{number, choice->name};
  boot->playAtOnce = true;
  LeaveForGameScene();
  return true;
}

void M_Level::PlaySequenceLevel() {
  if (state_.ReplayNumber == 0 || leaving_) {
    GameStartButton();
    return;
  }
  if (DontDestroy* boot = DontDestroy::I.Get()) boot->playAtOnce = true;
  LeaveForGameScene();
}

void M_Level::RestartLevel() {
  if (!CanRestartLevel()) return;
  if (!state_.LevelTestName.empty()) services().prefs.SetString("TMPLevelText", state_.LevelTestName);
  // The player asked for this level: on the menu level too, play starts with no menu in between.
  if (state_.LevelNumber == setup_.levelLoopInfo.ToGoMainMenuLevelNumber)
    if (DontDestroy* boot = DontDestroy::I.Get()) boot->playAtOnce = true;
  restartButton();
}

void M_Level::TMPInputFieldTest() {
  if (leaving_) return;
  const std::string name = widgets_.InputFieldLevelText ? widgets_.InputFieldLevelText->text() : std::string();
  services().prefs.SetString("TMPLevelText", name);
  LeaveForGameScene();
}

void M_Level::HideProgressDisplays() {
  if (M_Input* input = M_Input::I.Get()) Show(input->hardLevel.HardLevelBar, false);
  if (ProgressionFillBar* bar = ProgressionFillBar::I.Get()) bar->gameObject().SetActive(false);
  if (LevelProgress* strip = LevelProgress::I.Get()) strip->gameObject().SetActive(false);
  if (widgets_.LevelText) widgets_.LevelText->gameObject().SetActive(false);
  // The play notices go with play: an end screen is one clean screen.
  Show(widgets_.BombInfo, false);
  Show(state_.TutorialObject, false);
}

void M_Level::ShowSuccessScreen() {
  if (state_.IsEnd) return;
  state_.IsEnd = true;
  successShown_ = true;
  // Saved at once: a player who quits on the success screen goes on from the next level.
  SaveWin();
  M_Input* input = M_Input::I.Get();
  if (input) input->IsGameEnded = true;
  // The card names the level the header showed ("LEVEL 12", "DAILY LEVEL").
  if (widgets_.LevelText) SetText(widgets_.SolvedText, widgets_.LevelText->text() + " COMPLETE");
  HideProgressDisplays();
  // Switching the camera's first child off and on restarts its celebration.
  if (engine::render::Camera* cam = engine::render::Camera::Main(scene()); cam && cam->transform().childCount() > 0) {
    engine::GameObject& effect = cam->transform().GetChild(0).gameObject();
    effect.SetActive(false);
    effect.SetActive(true);
  }
  if (widgets_.SuccessInfoText && !setup_.SuccessRandomInfoTexts.empty()) {
    const int n = static_cast<int>(setup_.SuccessRandomInfoTexts.size());
    widgets_.SuccessInfoText->SetText(
        setup_.SuccessRandomInfoTexts.at(static_cast<std::size_t>(engine::GlobalRandom().Range(0, n))));
    widgets_.SuccessInfoText->gameObject().SetActive(true);
  }
  // The cells turn over and lift, then ScreenActive shows the success screen.
  if (input) engine::StartRoutine(*input, input->EndGameAllFlip());
}

engine::Routine M_Level::ScreenActive() {
  co_await engine::WaitSeconds{1};
  ShowScreen(Screen::Success);
  if (!state_.DailyLevel) co_return;
  if (widgets_.TimeTextForDaily) widgets_.TimeTextForDaily->gameObject().SetActive(false);
  Show(widgets_.BetterThanUi, true);
  if (widgets_.BetterThanCursor) widgets_.BetterThanCursor->transform().SetLocalEulerAngles({0, 180, 90});
  state_.endFloat = BetterThanTarget(state_.LevelNumber);
  state_.BetterThanAnimActive = true;
}

float M_Level::BetterThanTarget(int levelNumber) {
  return levelNumber <= 9 ? 90.0f + 9.0f * static_cast<float>(9 - levelNumber) : 110.0f;
}

engine::Routine M_Level::ShowFailScreen() {
  if (state_.IsEnd) co_return;
  state_.IsEnd = true;
  failStarted_ = true;
  if (M_Input* input = M_Input::I.Get()) input->IsGameEnded = true;
  co_await engine::WaitSeconds{2};
  HideProgressDisplays();
  ShowScreen(Screen::Fail);
}

std::string M_Level::DailyCountdownText(float remainingSeconds) {
  if (!(remainingSeconds > 0)) return "00:00";
  // Capped so that any authored time limit converts safely.
  const double r = std::min<double>(remainingSeconds, 1e12);
  const auto minutes = static_cast<long long>(std::floor(r / 60));
  const auto seconds = static_cast<long long>(std::floor(std::fmod(r, 60.0)));
  char text[48];
  std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, seconds);
  return text;
}

void M_Level::FixedUpdate() {
  const float dt = services().time.deltaTime();
  if (state_.DailyLevel) {
    if (state_.BetterThanAnimActive && widgets_.BetterThanCursor) {
      engine::Transform& needle = widgets_.BetterThanCursor->transform();
      const float roll = needle.localEulerAngles().z;
      SetText(widgets_.BetterThanPercentText,
              std::to_string(static_cast<int>(std::fabs(roll / 180.0f * 100.0f))) + "%");
      needle.SetLocalRotation(engine::Slerp(needle.localRotation(), engine::Euler(0, 180, state_.endFloat), dt));
    }
    if (!state_.IsEnd) {
      state_.timeCounterForDaily += dt;
      const float remaining = setup_.timeForDaily * 60.0f - state_.timeCounterForDaily;
      SetText(widgets_.TimeTextForDaily, DailyCountdownText(remaining));
      if (!(remaining > 0)) {
        SetText(widgets_.FailInfoText, "Time's Up");
        engine::StartRoutine(*this, ShowFailScreen());
      }
    }
  }
  // W finishes the level, unless it is being typed into the test-level field.
  if (services().input.GetKeyDown(engine::Key::W) && !services().ui.wantsTextInput()) nextButton();
}

}  // namespace game
