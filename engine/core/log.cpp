/*
 * Sends each log line to standard error and then to the installed sinks. The level functions all
 * go through Write, which reads one shared state under its mutex. LogSinkGuard adds its sink to
 * that state when constructed and takes it out when destroyed.
 */
#include "engine/core/log.hpp"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct SinkEntry {
  int id;
  LogSink sink;
};

struct LogState {
  std::mutex mutex;
  std::vector<SinkEntry> sinks;
  int nextId = 1;
  bool echo = true;
};

// Built on the first call, so logging works even from another file's static initialiser.
LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Log:
      return "";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
  }
  return "";
}

}  // namespace

void Write(LogLevel level, std::string_view line) {
  LogState& s = State();
  std::vector<SinkEntry> sinks;
  {
    std::lock_guard lock(s.mutex);
    if (s.echo) {
      // A string_view need not end in a zero byte, so the length is passed explicitly.
      std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    }
    sinks = s.sinks;
  }
  // Sinks run outside the lock so that a sink may itself log.
  for (auto& e : sinks) e.sink(level, line);
}

void Log(std::string_view line) { Write(LogLevel::Log, line); }
void LogWarning(std::string_view line) { Write(LogLevel::Warning, line); }
void LogError(std::string_view line) { Write(LogLevel::Error, line); }

LogSinkGuard::LogSinkGuard(LogSink sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Ids are handed out in increasing order under the lock, so the destructor can find its own
  // entry; std::function objects can't be compared with each other.
  id_ = s.nextId++;
  s.sinks.push_back({id_, std::move(sink)});
}

LogSinkGuard::~LogSinkGuard() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [this](const SinkEntry& e) { return e.id == id_; });
}

void SetLogEcho(bool echo) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

}  // namespace engine
