// gridlight: the game in a window, or headless with a JSON report of what happened.
#include <cstdio>
#include <iostream>

#include "app/command_line.hpp"
#include "app/game_session.hpp"

int main(int argc, char** argv) {
  int exitCode = 0;
  const auto options = app::ParseCommandLine(argc, argv, exitCode);
  if (!options) return exitCode;
  try {
    return app::RunGame(*options);
  } catch (const std::exception& e) {
    std::cerr << "gridlight: " << e.what() << "\n";
    return 1;
  }
}
