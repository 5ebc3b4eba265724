// The end-to-end harness: the real game, headless, with level files of the test's own.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/game_session.hpp"
#include "app/play_script.hpp"
#include "game/board/block.hpp"
#include "game/board/m_input.hpp"
#include "game/levels/m_level.hpp"
#include "game/ui/screen_owner.hpp"
#include "tests/support/log_capture.hpp"

namespace play {

/// One cell of a test board: grid coordinates, BlockType (1 drawable, 2 not drawable, 3 clue,
/// 4 bomb) and whether it belongs to the solution.
struct TestCell {
  int x, y, type;
  bool solution = false;
};

/// A stack piece of a test board: the cell it stands on and its units.
struct TestStack {
  int x, y, units;
  float r = 1, g = 0.55f, b = 0.2f;
};

/// A level file with the cells placed where the game's grid puts them.
struct TestLevel {
  std::string name;
  int style = 4;
  std::vector<TestCell> cells;
  int hardMoves = 0;  // > 0: a hard level with this move limit
  float rotation = 0;
  float dailyMinutes = 2;
  /// A stack level when set or when there are pieces.
  bool stackLevel = false;
  std::vector<TestStack> stacks{};
  std::string ToJson() const;
};

/// A container of parts (multi-part, or unlockable with poses).
std::string ContainerJson(const std::string& name, const std::vector<std::string>& parts, bool unlockable = false);

struct PlayOptions {
  std::vector<std::pair<std::string, std::string>> files;  // level name -> JSON text
  std::string level;                                       // played through the test-level path, when set
  std::vector<std::pair<std::string, std::string>> prefs = {{"IsSoundActive", "1"}};
  std::string date;                                           // YYYY-MM-DDTHH:MM:SS
  std::vector<std::string> assetDirs;                         // resource folders searched before the shipped assets
  std::vector<std::pair<std::string, std::string>> config{};  // configuration name -> JSON text
  std::string dataDir{};  // a data folder that outlives the harness (a restart); else a fresh one
  /// Runs on the data folder before the game opens it.
  std::function<void(const std::string& dataDir)> prepareData;
};

/// The shipped sequence at `levelNumber` levels played (the counters set as the sequence sets
/// them), with sound on: from level 5 the menu shows at the start and play has its home button.
PlayOptions SequenceAt(int levelNumber);

class PlayHarness {
 public:
  explicit PlayHarness(PlayOptions options);
  /// A harness playing one level of the test's own.
  static std::unique_ptr<PlayHarness> Playing(const TestLevel& level,
                                              std::vector<std::pair<std::string, std::string>> prefs = {
                                                  {"IsSoundActive", "1"}});
  /// A harness playing a container (multi-part, or unlockable) of the given parts.
  static std::unique_ptr<PlayHarness> PlayingParts(const std::string& container, const std::vector<TestLevel>& parts,
                                                   bool unlockable = false);

  engine::Runtime& runtime() { return session_->runtime(); }
  app::GameSession& session() { return *session_; }
  game::M_Input& input() const;
  game::M_Level& level() const;
  game::Block& Cell(int part, int x, int y) const;

  /// Runs script lines (as the headless mode does); a failing line fails the test.
  void Run(const std::string& lines);
  void Wait(double seconds) { runtime().Advance(seconds); }
  /// Runs frames of one fixed step until `done` holds (it is tested before each frame); the game
  /// time that took, or -1 when `limit` seconds pass first.
  double StepUntil(const std::function<bool()>& done, double limit = 10);
  double Now() { return runtime().time().time(); }
  nlohmann::json Report() { return nlohmann::json::parse(session_->Report()); }
  std::vector<std::string> Sounds() { return Report()["sounds"].get<std::vector<std::string>>(); }
  const testsupport::LogCapture& log() const { return log_; }

 private:
  testsupport::LogCapture log_;
  testsupport::TempDir data_;
  testsupport::TempDir levels_;
  testsupport::TempDir config_;
  std::unique_ptr<app::GameSession> session_;
  std::unique_ptr<app::PlayScript> script_;
};

}  // namespace play
