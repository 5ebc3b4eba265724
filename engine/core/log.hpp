// The engine's three-level log: plain lines to standard error, capturable by tests.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Log, Warning, Error };

/// Writes one line at the given level. Thread-safe.
void Log(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);
void Write(LogLevel level, std::string_view line);

/// A sink receives every line after it is written to standard error.
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Installs an extra sink for the lifetime of the returned guard (tests, the headless report).
class LogSinkGuard {
 public:
  explicit LogSinkGuard(LogSink sink);
  ~LogSinkGuard();
  LogSinkGuard(const LogSinkGuard&) = delete;
  LogSinkGuard& operator=(const LogSinkGuard&) = delete;

 private:
  int id_;
};

/// Silences standard error output (the sinks still see every line); used by the headless mode
/// so that its JSON report is the only thing on standard output and stderr stays readable.
void SetLogEcho(bool echo);

}  // namespace engine
