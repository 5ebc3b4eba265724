// gridlight: the game in a window, or headless with a JSON report of what happened.
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/command_line.hpp"
#include "app/game_session.hpp"

namespace {

// A build that checks for leaks (debug, sanitizers) frees everything before it exits.
#if defined(NDEBUG) && !defined(GRIDLIGHT_LEAK_CHECKED)
constexpr bool kLeaveMemoryAtExit = true;
#else
constexpr bool kLeaveMemoryAtExit = false;
#endif

/// A run without a shown window (a screenshot, headless play) ends once its saved data is closed:
/// freeing the scene's memory, the GL context and llvmpipe's threads one by one would only delay
/// an exit that gives them all back. A shown window is closed properly, so the display gets back
/// whatever mode SDL set for it.
bool LeavesMemoryAtExit(const app::CommandLine& options) {
  return kLeaveMemoryAtExit && (options.headless || !options.screenshot.empty());
}

}  // namespace

int main(int argc, char** argv) {
  int exitCode = 0;
  const auto options = app::ParseCommandLine(argc, argv, exitCode);
  if (!options) return exitCode;
  try {
    app::GameSession session(*options);
    const int status = app::RunGame(session, *options);
    if (LeavesMemoryAtExit(*options)) {
      session.CloseSavedData();
      std::cout.flush();
      std::fflush(nullptr);
      std::_Exit(status);
    }
    return status;
  } catch (const std::exception& e) {
    std::cerr << "gridlight: " << e.what() << "\n";
    return 1;
  }
}
