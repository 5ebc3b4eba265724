// M_Level: the level controller — which level to play, its start, and the end of a level.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"
#include "engine/time/routine.hpp"
#include "engine/tween/gradient.hpp"
#include "game/common/published.hpp"
#include "game/levels/rules/level_choice.hpp"
#include "game/levels/rules/level_loop_info.hpp"

namespace engine::render {
class Material;
}
namespace engine::ui {
class Text;
class InputField;
}  // namespace engine::ui

namespace game {

class JsonLevelManager;
class ScreenOwner;
enum class Screen;
enum class LevelEndKind;

/// The eight floor materials that tell the level kind.
struct PlaneColors {
  std::shared_ptr<engine::render::Material> PlaneNormalMat, PlaneTriangleSquareMat, PlaneDailyMat, PlaneBombMat,
      PlaneMultiMat, PlaneUnlockAbleMat, PlaneHardMat, PlaneBonusMat;
  std::shared_ptr<engine::render::Material> For(FloorKind kind) const;
};

/// What the scene build gives the level controller once: the authored lists, loop and looks.
/// The controller only reads it.
struct LevelSetup {
  LevelLoopInfo levelLoopInfo{};
  bool NormalLoopSystem = true;
  LevelLists lists;  // the file-name lists of every kind
  std::vector<engine::Gradient> TutorialLevelColor;
  std::vector<engine::Gradient> NormalLevelColor;
  std::vector<engine::Template> TutorialObjects;
  std::vector<std::string> SuccessRandomInfoTexts;
  engine::Template BombPrefab;
  PlaneColors planeColors;
  float timeForDaily = 5;  // minutes
  engine::Ref<JsonLevelManager> JLM;
  engine::Ref<engine::GameObject> Plane;
  /// Records today's daily level as played, before the counters of a won daily level are saved;
  /// the scene build wires it to the daily challenge (none: nothing is recorded).
  std::function<void()> RecordDailyDay;
};

/// The parts of the screens the level controller writes into, wired by the screen builders.
struct LevelWidgets {
  /// Which screen shows; the level controller asks it for the menu, play and the end screens.
  engine::Ref<ScreenOwner> Screens;
  engine::Ref<engine::ui::Text> LevelText;
  engine::Ref<engine::ui::InputField> InputFieldLevelText;
  engine::Ref<engine::GameObject> BetterThanUi;
  engine::Ref<engine::GameObject> BetterThanCursor;
  engine::Ref<engine::ui::Text> BetterThanPercentText;
  engine::Ref<engine::ui::Text> TimeTextForDaily;
  engine::Ref<engine::ui::Text> FailInfoText;
  engine::Ref<engine::ui::Text> SuccessInfoText;
  engine::Ref<engine::ui::Text> SolvedText;
  engine::Ref<engine::GameObject> BombInfo;
  engine::Ref<engine::GameObject> HomeButton;
  /// Shows the player, on the menu, why no level could be played ("No level named Nope99").
  std::function<void(const std::string&)> ShowLevelProblem;
};

/// The level being played: written by the level controller alone, read by the screens, the
/// board's link and the reports.
struct LevelState {
  int MainLevelNumber = 0;
  int LevelNumber = 0;
  int BonusLevelNumber = 0;
  int DailyLevelNumber = kNoDailyLevel;
  int LastPlayedLevelIndex = 0;
  bool isBonusLevel = false;
  bool DailyLevel = false;
  bool DailyLevelStarted = false;
  std::string PrefabName;
  std::string LevelTestName;
  /// The passed level replayed from the home path (its number), or 0: played as a test level
  /// is, under its own number, and its end moves no counter.
  int ReplayNumber = 0;
  /// The sequence drew the file at random: its win records which one (DrawnLevels).
  bool LevelDrawn = false;
  /// The sequence's first bomb level (or its file tried from the test-level field): its bombs
  /// pulse and wear a marker, and the bomb notice shows.
  bool FirstBombLevel = false;
  bool IsEnd = false;
  float timeCounterForDaily = 0;  // seconds
  bool BetterThanAnimActive = false;
  float endFloat = 0;
  engine::Gradient CurrentLevelColor;
  engine::Ref<engine::GameObject> TutorialObject;
  engine::Ref<engine::GameObject> LevelObject;
};

class M_Level : public engine::Component {
 public:
  static Published<M_Level> I;

  LevelSetup& setup() { return setup_; }
  const LevelSetup& setup() const { return setup_; }
  LevelWidgets& widgets() { return widgets_; }
  const LevelWidgets& widgets() const { return widgets_; }
  const LevelState& state() const { return state_; }
  /// The one way out of the game scene: requests its reload, once per scene (a second request, a
  /// button pressed again before the reload, is dropped).
  void LeaveForGameScene();

  /// Runs on the first frame of the game scene.
  void StartFuncLevel();
  /// Chooses and builds the level.
  void LoadLevelObject();
  /// The analytics label of the level being played.
  std::string Label() const;

  // Buttons and screens.
  /// The menu's play button: starts or resumes play and shows the home button; on a level that
  /// has ended, returns to its end (won) or starts it again (lost); with no level built, plays the
  /// sequence.
  void GameStartButton();
  void HomeButtonFunc();
  void nextButton();
  void restartButton();
  /// The play header's restart: the level being played starts again at once, as the fail screen's
  /// restart does (no counter moves; a daily level's time starts again); a test level is played
  /// again rather than the sequence. Does nothing when CanRestartLevel() does not hold.
  void RestartLevel();
  /// A level is being played and has not ended.
  bool CanRestartLevel() const { return levelBuilt_ && !state_.IsEnd && !leaving_; }
  void TMPInputFieldTest();
  /// Plays passed level `number` once, as the sequence showed it, without moving the sequence.
  /// False (and nothing happens) when `number` is no level the player has passed.
  bool ReplayLevel(int number);
  /// The level the sequence is at: play it (PLAY), or leave a replayed level for it.
  void PlaySequenceLevel();
  void ShowSuccessScreen();
  engine::Routine ShowFailScreen();
  /// Started by the end-of-level animation: shows the success screen a second later.
  engine::Routine ScreenActive();

  /// The better-than needle's target angle after a won daily level: from 171 degrees at level 0
  /// down by 9 per level, 110 from level 10 on.
  static float BetterThanTarget(int levelNumber);
  /// The daily countdown as minutes and seconds, "00:00" once the time is up.
  static std::string DailyCountdownText(float remainingSeconds);

  /// Whether the level-start report has gone, the success screen ran, a fail screen started.
  bool startReported() const { return startReported_; }
  /// The level start has run, whether or not its level built (one that did not reports no start).
  bool startRan() const { return startRan_; }
  bool successShown() const { return successShown_; }
  /// The level file was built: there is a level to play.
  bool levelBuilt() const { return levelBuilt_; }
  bool failStarted() const { return failStarted_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  /// The daily countdown and the better-than needle; the W key finishes the level.
  void FixedUpdate() override;

 private:
  void ApplyFloor(FloorKind kind);
  /// Play starts (or a started daily level is left for the sequence).
  void StartPlay();
  /// Saves a won level's end once: the report, the counters of the next level and a daily
  /// level's day. Runs as the level is won, so quitting on the success screen loses nothing.
  void SaveWin();
  /// At the end of a level: the move-limit bar, the part fill bar, the progress strip, LevelText,
  /// the bomb notice and the tutorial hint.
  void HideProgressDisplays();
  void SetText(const engine::Ref<engine::ui::Text>& t, const std::string& s);
  static void Show(const engine::Ref<engine::GameObject>& o, bool on);
  void ShowScreen(Screen screen);
  /// Writes the counters a level end changes; `recordDay` records a won daily level's day first.
  void ApplyLevelEnd(LevelEndKind kind, const std::function<void()>& recordDay = {},
                     const std::function<void()>& alongside = {});

  LevelSetup setup_;
  LevelWidgets widgets_;
  LevelState state_;
  bool startReported_ = false;
  bool startRan_ = false;
  bool successShown_ = false;
  bool failStarted_ = false;
  bool leaving_ = false;
  bool levelBuilt_ = false;
  bool winSaved_ = false;
};

}  // namespace game
