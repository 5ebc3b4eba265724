// Headless play scripts from any bytes: every line reads as a command or is refused with a short reason
// that a JSON writer accepts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/script_command.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string line;
  while (app::ReadScriptLine(in, line)) {
    if (line.size() > app::kMaxScriptLine + 1) std::abort();
    try {
      const app::ScriptCommand c = app::ParseScriptLine(line);
      if (c.kind == app::ScriptCommand::Kind::Wait && !(c.seconds >= 0 && c.seconds <= 3600)) std::abort();
    } catch (const std::runtime_error& e) {
      const std::string reason = e.what();
      if (reason.size() > 300) std::abort();
      (void)nlohmann::json(reason).dump();  // throws on invalid UTF-8
    }
  }
  return 0;
}
