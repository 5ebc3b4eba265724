// M_Level: the end of a level — its buttons, screens and the counters that move the player on.
#include "game/levels/m_level.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "game/analytics/analytics.hpp"
#include "game/board/m_input.hpp"

namespace game {

void M_Level::GameStartButton() {
  engine::PrefStore& prefs = *services().prefs;
  if (DailyLevel && DailyLevelStarted) {
    // Leaving a started daily level through the menu returns to the sequence.
    prefs.SetInt("DailyLevelNumber", 999);
    prefs.SetInt("LastDailyLevel", 999);
    scene().LoadScene(1);
    return;
  }
  if (M_Input* input = M_Input::I.Get()) input->IsGameStart = true;
  Show(MenuCanvas, false);
  if (DailyLevel) DailyLevelStarted = true;
}

void M_Level::HomeButtonFunc() {
  engine::Log("Click Home");
  Show(MenuCanvas, true);
  if (M_Input* input = M_Input::I.Get()) input->IsGameStart = false;
  if (TimeTextForDaily) TimeTextForDaily->gameObject().SetActive(false);
}

void M_Level::nextButton() {
  engine::PrefStore& prefs = *services().prefs;
  if (DailyLevel) {
    Analytics::LevelEnd(true, 1000, Label());
    prefs.SetInt("DailyLevelNumber", 999);
    prefs.SetInt("lastPlayedLevelIndex", LastPlayedLevelIndex);
  } else {
    Analytics::LevelEnd(true, 1000, Label());
    // With the loop system off a bonus level is an extra: it does not move the sequence on.
    if (NormalLoopSystem || !isBonusLevel) prefs.SetInt("LevelNumber", LevelNumber + 1);
    prefs.SetInt("MainLevelNumber", MainLevelNumber + 1);
    prefs.SetInt("BonusLevelNumber", BonusLevelNumber + 1);
    prefs.SetInt("lastLoopScene", 0);
  }
  scene().LoadScene(1);
}

void M_Level::restartButton() {
  Analytics::LevelEnd(false, 1000, Label());
  scene().LoadScene(1);
}

void M_Level::TMPInputFieldTest() {
  const std::string name = InputFieldLevelText ? InputFieldLevelText->text() : std::string();
  services().prefs->SetString("TMPLevelText", name);
  scene().LoadScene(1);
}

void M_Level::ShowSuccessScreen() {
  if (IsEnd) return;
  IsEnd = true;
  successShown_ = true;
  if (M_Input* input = M_Input::I.Get()) {
    input->IsGameEnded = true;
    Show(input->hardLevel.HardLevelBar, false);
  }
  if (LevelText) LevelText->gameObject().SetActive(false);
  if (SuccessInfoText && !SuccessRandomInfoTexts.empty()) {
    const int n = static_cast<int>(SuccessRandomInfoTexts.size());
    SuccessInfoText->SetText(SuccessRandomInfoTexts[static_cast<std::size_t>(engine::GlobalRandom().Range(0, n))]);
    SuccessInfoText->gameObject().SetActive(true);
  }
  Show(TutorialObject, false);
  // The cells turn over and lift, then ScreenActive shows the success screen.
  if (M_Input* input = M_Input::I.Get()) engine::StartRoutine(*input, input->EndGameAllFlip());
}

engine::Routine M_Level::ScreenActive() {
  co_await engine::WaitSeconds{1};
  Show(SuccessScreen, true);
}

engine::Routine M_Level::ShowFailScreen() {
  if (IsEnd) co_return;
  IsEnd = true;
  failStarted_ = true;
  if (M_Input* input = M_Input::I.Get()) input->IsGameEnded = true;
  co_await engine::WaitSeconds{2};
  if (M_Input* input = M_Input::I.Get()) Show(input->hardLevel.HardLevelBar, false);
  if (LevelText) LevelText->gameObject().SetActive(false);
  Show(FailScreen, true);
}

}  // namespace game
