// GameSession: one run of the game as the command line asks for it.
#pragma once

#include <memory>

#include "app/command_line.hpp"
#include "app/headless_report.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/runtime.hpp"
#include "game/analytics/analytics.hpp"

namespace app {

/// Owns the runtime with the game's scenes registered, the analytics delivery and the record of
/// what the run played and logged. The bootstrap scene is loaded; frames have not started.
class GameSession {
 public:
  explicit GameSession(const CommandLine& options);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  engine::Runtime& runtime() { return *runtime_; }
  const RunRecord& record() const { return record_; }
  /// Runs frames of one fixed step until the level has started (the bootstrap scene loads the
  /// game scene, whose controller builds the level on its first frame), at most `maxFrames`.
  /// Returns how many frames it took.
  int StartLevel(int maxFrames = 100);

  /// The headless report of the game as it stands.
  std::string Report();

  /// Ends the run as the destructor begins: the scene destroyed and the saved data closed (see
  /// Runtime::CloseSavedData). Afterwards the session may only be destroyed.
  void CloseSavedData();

 private:
  RunRecord record_;
  engine::LogSinkGuard logSink_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::unique_ptr<game::OutboxAnalytics> outbox_;
  std::unique_ptr<game::RecordingAnalytics> analytics_;
};

/// Runs the session to its end: a window until it closes, a screenshot, or headless play.
/// Returns the process exit status.
int RunGame(GameSession& session, const CommandLine& options);

/// Runs a play script from a file ("-": standard input); 0, or 1 when the script stopped on an error.
int RunScriptFile(GameSession& session, const std::string& path);

}  // namespace app
